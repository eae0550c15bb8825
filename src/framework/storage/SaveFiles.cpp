#include "framework/storage/SaveFiles.h"

#include <chrono>

#include "framework/storage/SqlConnection.h"
#include "runtime/core/Files.h"

namespace fizzwick {
namespace {

namespace fs = std::filesystem;

enum class Health { Missing, Damaged, Empty, HoldsData };

Health healthOf(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return Health::Missing;
    try {
        SqlConnection database(file, SqlConnection::Mode::ReadOnly);
        const auto pragma = [&](const std::string& name) {
            return database.run("PRAGMA " + name).at(0)[name];
        };
        if (pragma("integrity_check") != "ok") return Health::Damaged;
        // SQLite fills a last page that was cut short with zeros, and its check need not notice.
        if (fs::file_size(file, error) % std::stoul(pragma("page_size")) != 0) return Health::Damaged;

        for (SqlRow& table :
             database.run("SELECT quote(name) AS name FROM sqlite_master WHERE type = 'table'")) {
            if (!database.run("SELECT 1 FROM " + table["name"] + " LIMIT 1").empty())
                return Health::HoldsData;
        }
        return Health::Empty;
    } catch (const SqlError&) {
        return Health::Damaged;
    }
}

std::optional<fs::file_time_type> modified(const fs::path& file) {
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    return error ? std::nullopt : std::optional(time);
}

bool copyAtomically(const fs::path& from, const fs::path& to) {
    const auto bytes = readFile(from);
    return bytes && writeFileAtomically(to, *bytes);
}

}  // namespace

bool SaveFiles::userIsSound() const {
    const Health user = healthOf(user_);
    if (user != Health::Empty) return user == Health::HoldsData;
    // An empty save is only a loss where the backup has something to give back; beside a damaged one, the
    // message could offer nothing, and would come at every start.
    return healthOf(backup_) != Health::HoldsData;
}

bool SaveFiles::backupIsCurrent() const {
    const auto userTime = modified(user_);
    return userTime && userTime <= modified(backup_) && healthOf(backup_) == Health::HoldsData;
}

std::optional<std::time_t> SaveFiles::backupTime() const {
    const auto time = modified(backup_);
    if (!time) return std::nullopt;
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(*time));
}

bool SaveFiles::backUp() const {
    return userIsSound() && copyAtomically(user_, backup_);
}

bool SaveFiles::restore() const {
    const Health backup = healthOf(backup_);
    if (backup == Health::Missing || backup == Health::Damaged) return false;

    // SQLite would play the old file's journal back into the new one. So the journal goes before the new file
    // takes its place, but only once that is safely on the disk.
    const fs::path staged = user_.string() + "-restored";
    if (!copyAtomically(backup_, staged)) return false;
    std::error_code error;
    fs::remove(journal(), error);
    // Were the move lost to a crash, the next start would restore over `staged`, and the play since with it.
    return !error && moveDurably(staged, user_);
}

}  // namespace fizzwick
