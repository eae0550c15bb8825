#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace fizzwick {

/// The user database and its backup, as files. A crash during any copy leaves the target whole, and a
/// damaged file is never copied over the other.
class SaveFiles final {
public:
    SaveFiles(const std::filesystem::path& folder, const std::string& prefix)
        : user_(folder / (prefix + "DB.db")), backup_(folder / (prefix + "DB_BACKUP.db")) {}

    const std::filesystem::path& user() const { return user_; }
    const std::filesystem::path& backup() const { return backup_; }
    /// Where SQLite keeps the undo of a write under way; it belongs to whatever file next takes the user's
    /// name.
    std::filesystem::path journal() const { return user_.string() + "-journal"; }

    /// The user database passes SQLite's check, and has not lost everything that the backup remembers.
    bool userIsSound() const;
    /// The backup holds data and nothing was written after it, so restoring it loses nothing.
    bool backupIsCurrent() const;
    /// Nothing if there is no backup.
    std::optional<std::time_t> backupTime() const;

    // Both answer whether they succeeded. No transaction may be open, and for a restore no connection.
    bool backUp() const;
    bool restore() const;

private:
    std::filesystem::path user_;
    std::filesystem::path backup_;
};

}  // namespace fizzwick
