#include "framework/storage/SqlConnection.h"

#include <sqlite3.h>

namespace fizzwick {
namespace {

/// Long enough for a backup tool or a curious player to finish reading the file.
constexpr int BUSY_TIMEOUT_MS = 2000;

SqlRow currentRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        std::string& cell = row[sqlite3_column_name(statement, column)];
        if (const auto* text = sqlite3_column_text(statement, column)) {
            cell.assign(text, text + sqlite3_column_bytes(statement, column));
        }
    }
    return row;
}

}  // namespace

std::string SqlError::message() const {
    return sqlite3_errstr(code_);
}

bool SqlError::isWriteFailure() const {
    return code_ == SQLITE_FULL || code_ == SQLITE_IOERR || code_ == SQLITE_READONLY ||
           code_ == SQLITE_CANTOPEN;
}

SqlConnection::SqlConnection(const std::filesystem::path& file, Mode mode)
    : database_(nullptr, sqlite3_close) {
    // SQLite would open a pipe or a device as well, and a read-only open of a pipe waits for a writer for
    // good.
    std::error_code error;
    if (const auto kind = std::filesystem::status(file, error).type();
        kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::not_found) {
        throw SqlError(SQLITE_CANTOPEN, file.string() + " is not a file");
    }
    const int flags =
        mode == Mode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    database_.reset(opened);
    if (result != SQLITE_OK) fail();
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    // The first read also rolls back a transaction that a crash interrupted.
    run("SELECT count(*) FROM sqlite_master");
    // A commit ends by deleting the journal. Unless the folder is synced after that, a power cut can bring
    // the journal back, and the next start rolls a finished flush back.
    if (mode == Mode::Create) run("PRAGMA synchronous = EXTRA");
}

bool SqlConnection::writable() const {
    return sqlite3_db_readonly(database_.get(), "main") == 0;
}

std::vector<SqlRow> SqlConnection::run(const std::string& sql, const SqlParams& params) {
    const Statement running(prepared(sql), sqlite3_reset);
    sqlite3_stmt* statement = running.get();
    sqlite3_clear_bindings(statement);
    for (const auto& [name, value] : params) {
        const int index = sqlite3_bind_parameter_index(statement, name.c_str());
        const int size = static_cast<int>(value.size());
        if (sqlite3_bind_text(statement, index, value.data(), size, SQLITE_STATIC) != SQLITE_OK) fail();
    }

    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(currentRow(statement));
    if (result != SQLITE_DONE) fail();
    return rows;
}

sqlite3_stmt* SqlConnection::prepared(const std::string& sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) fail();
    statements_.emplace(sql, Statement(statement, sqlite3_finalize));
    return statement;
}

void SqlConnection::fail() const {
    throw SqlError(sqlite3_errcode(database_.get()), sqlite3_errmsg(database_.get()));
}

}  // namespace fizzwick
