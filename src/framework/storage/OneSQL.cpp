/*
 * Runs the stores' SQL against the user database and handles its failures. The constructor checks
 * the free space and the master file, then opens three connections; execute uses the writing one
 * and selectAction the read-only one. Both fill one shared result queue, which fetchRow empties. A
 * failure that reaches disp_err_pop sets the error flag and closes the connections, which turns
 * later statements into no-ops.
 */
#include "framework/storage/OneSQL.h"

#include <cstdint>
#include <utility>

#include "framework/storage/ErrorOverlay.h"
#include "framework/storage/StorageTexts.h"
#include "runtime/Runtime.h"

namespace fizzwick {
namespace {

using Mode = SqlConnection::Mode;

constexpr std::uintmax_t MIN_FREE_BYTES = 50'000'000;

std::uintmax_t freeBytes() {
    return runtime().ports.device.freeBytes(runtime().dataDir);
}

// A failed open becomes an empty optional, so connect can try all three files and then rank the
// failures.
std::optional<SqlConnection> tryOpen(const std::filesystem::path& file, Mode mode) {
    try {
        return SqlConnection(file, mode);
    } catch (const SqlError&) {
        return std::nullopt;
    }
}

}  // namespace

OneSQL::OneSQL(const std::string& prefix, const std::filesystem::path& installDir, Container& app)
    : app_(app), files_(runtime().dataDir, prefix), master_(masterFile(prefix, installDir)) {
    std::error_code error;
    if (const auto free = freeBytes(); free < MIN_FREE_BYTES) {
        disp_err_pop(StorageTexts::tooLittleSpace(free));
    } else if (!runtime().facts().isWindows() && !std::filesystem::exists(master_, error)) {
        disp_err_pop(StorageTexts::MASTER_MISSING);
    } else {
        _open();
    }
}

MySqlLite& OneSQL::getLocal(const std::string& name) {
    // The store is built inside the map, as it cannot be copied. Map nodes do not move, so the
    // reference stays valid when further stores are added.
    return stores_.try_emplace(name, *this, name).first->second;
}

void OneSQL::_open() {
    OpenError error = connect();
    // A save that cannot be read or written is replaced once from a current backup, with the
    // connections closed first so that they do not hold the file. If that does not help, the
    // player is told. A master error is left out, since the backup is of the user database.
    if ((error == OpenError::Read || error == OpenError::Write) && files_.backupIsCurrent()) {
        disconnect();
        if (files_.restore()) error = connect();
    }

    const auto backupTime = files_.backupTime();
    const int code = static_cast<int>(error);
    if (error == OpenError::None) {
        // Without any backup yet, the first one is made now; if the copy fails, the flag makes
        // backupEXE try again.
        if (!backupTime) backUpupdFlg_ = !files_.backUp();
    } else if (error == OpenError::Master) {
        disp_err_pop(StorageTexts::masterUnreadable(code));
    } else {
        disp_err_pop(StorageTexts::saveUnreadable(code, backupTime),
                     backupTime ? StorageTexts::USE_BACKUP : "", lifetime_.guard([this] { restore(); }));
    }
}

OneSQL::OpenError OneSQL::connect() {
    // The write connection is first: only it can undo a transaction that a crash interrupted.
    connIns_ = tryOpen(files_.user(), Mode::Create);
    conn_ = tryOpen(files_.user(), Mode::ReadOnly);
    connMaster_ = tryOpen(master_, runtime().facts().isWindows() ? Mode::Create : Mode::ReadOnly);

    // The order ranks the failures: with the master and the save both unreadable, the master is
    // reported.
    if (!connMaster_) return OpenError::Master;
    if (!conn_ || !files_.userIsSound()) return OpenError::Read;
    if (!connIns_ || !connIns_->writable()) return OpenError::Write;
    return OpenError::None;
}

void OneSQL::disconnect() {
    connIns_.reset();
    conn_.reset();
    connMaster_.reset();
}

// Either message takes the button away, so this runs at most once.
void OneSQL::restore() {
    disp_err_pop(files_.restore() ? StorageTexts::RESTORED : StorageTexts::NOT_RESTORED);
}

void OneSQL::backupEXE() {
    if (!failed() && backUpupdFlg_) backUpupdFlg_ = !files_.backUp();
}

void OneSQL::execute(const std::string& sql, const SqlParams& params) {
    execute_in(connIns_, sql, params);
}

void OneSQL::selectAction(const std::string& sql) {
    execute_in(conn_, sql, {});
}

void OneSQL::execute_in(std::optional<SqlConnection>& connection, const std::string& sql,
                        const SqlParams& params) {
    if (!connection) return;
    try {
        const auto rows = connection->run(sql, params);
        // Writes replace the queue too, so rows must be fetched before the next statement of any
        // store.
        result_.assign(rows.begin(), rows.end());
    } catch (const SqlError& error) {
        disp_err_pop(error.isWriteFailure() ? StorageTexts::writeFailed(freeBytes())
                                            : StorageTexts::statementFailed(sql, params, error));
    }
}

std::optional<SqlRow> OneSQL::fetchRow() {
    if (failed() || result_.empty()) return std::nullopt;
    SqlRow row = std::move(result_.front());
    result_.pop_front();
    return row;
}

void OneSQL::disp_err_pop(const std::string& html, const std::string& label, std::function<void()> action) {
    // From here on fetchRow refuses even the rows that are still queued.
    openErrFlg_ = OpenError::OverlayShowing;
    disconnect();  // This also abandons a flush that was under way.
    if (overlay_ == nullptr) overlay_ = &app_.add<ErrorOverlay>();
    overlay_->present(html, label, std::move(action));
    overlayShown.emit();
}

}  // namespace fizzwick
