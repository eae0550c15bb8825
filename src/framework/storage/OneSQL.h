#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "framework/storage/MySqlLite.h"
#include "framework/storage/SaveFiles.h"
#include "framework/storage/SqlConnection.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Signal.h"

namespace fizzwick {

class Container;
class ErrorOverlay;

/// The SQLite back end under all save stores. It opens the user database, keeps a backup of it and recovers
/// from that. A failure that it cannot mend shows the error overlay, and from then on nothing is read or
/// written.
class OneSQL final {
public:
    /// Opens `<prefix>DB.db` in the runtime's data folder. The error overlay hangs itself on `app`.
    OneSQL(const std::string& prefix, const std::filesystem::path& installDir, Container& app);
    OneSQL(const OneSQL&) = delete;
    OneSQL& operator=(const OneSQL&) = delete;

    /// The master database that the install brings, which must be there before anything is saved.
    static std::filesystem::path masterFile(const std::string& prefix,
                                            const std::filesystem::path& installDir) {
        return installDir / (prefix + "DB_Master.db");
    }

    /// The store of that name, opened at the first request.
    MySqlLite& getLocal(const std::string& name);
    bool failed() const { return openErrFlg_ != OpenError::None; }
    /// The error overlay has come up; what stands above the game must give way to it.
    Signal<> overlayShown;

    // What the stores use.

    void execute(const std::string& sql, const SqlParams& params = {});
    void selectAction(const std::string& sql);
    /// The next row of the last statement's result.
    std::optional<SqlRow> fetchRow();
    void markWritten() { backUpupdFlg_ = true; }
    /// Refreshes the backup if anything was written since the last one. A failed copy waits for the next
    /// call.
    void backupEXE();

private:
    /// Players see these numbers.
    enum class OpenError { None = 0, Read = 1, Write = 2, Master = 3, OverlayShowing = 4 };

    void _open();
    OpenError connect();
    void disconnect();
    void restore();
    void execute_in(std::optional<SqlConnection>& connection, const std::string& sql,
                    const SqlParams& params);
    void disp_err_pop(const std::string& html, const std::string& label = {},
                      std::function<void()> action = {});

    Container& app_;
    const SaveFiles files_;
    const std::filesystem::path master_;
    std::optional<SqlConnection> connIns_;
    std::optional<SqlConnection> conn_;
    std::optional<SqlConnection> connMaster_;
    OpenError openErrFlg_ = OpenError::None;
    bool backUpupdFlg_ = false;
    std::deque<SqlRow> result_;
    std::map<std::string, MySqlLite> stores_;
    ErrorOverlay* overlay_ = nullptr;  ///< A child of `app_` from the first failure on.
    Lifetime lifetime_;
};

}  // namespace fizzwick
