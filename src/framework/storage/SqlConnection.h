#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace fizzwick {

using SqlParams = std::vector<std::pair<std::string, std::string>>;
/// Texts by column name; NULL reads as the empty text.
using SqlRow = std::map<std::string, std::string>;

/// A failure of SQLite; `what()` holds its details.
class SqlError final : public std::runtime_error {
public:
    SqlError(int code, const std::string& details) : std::runtime_error(details), code_(code) {}

    int code() const { return code_; }
    /// SQLite's words for the code.
    std::string message() const;
    /// The storage would not take the bytes: it is full, write-protected or failing.
    bool isWriteFailure() const;

private:
    int code_;
};

/// An open SQLite database. Each statement is prepared once, at its first use. Failures throw `SqlError`.
class SqlConnection final {
public:
    enum class Mode { Create, ReadOnly };

    /// Fails for a file that is no database, which SQLite by itself would notice only later.
    SqlConnection(const std::filesystem::path& file, Mode mode);

    /// SQLite falls back to reading when a file is write-protected.
    bool writable() const;
    std::vector<SqlRow> run(const std::string& sql, const SqlParams& params = {});

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* prepared(const std::string& sql);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::map<std::string, Statement> statements_;
};

}  // namespace fizzwick
