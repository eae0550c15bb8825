#pragma once

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "framework/storage/OneSQL.h"
#include "headless/Headless.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Files.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

/// Runs SQL with none of the game's code. Each cell of the result is followed by a bar.
inline std::string plainSql(const std::filesystem::path& file, const std::string& sql) {
    const auto collect = [](void* result, int columns, char** cells, char**) {
        for (int i = 0; i < columns; ++i) {
            static_cast<std::string*>(result)->append(cells[i] != nullptr ? cells[i] : "NULL").append("|");
        }
        return 0;
    };
    std::string result;
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    if (sqlite3_exec(database, sql.c_str(), collect, &result, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(database);
    }
    sqlite3_close(database);
    return result;
}

inline void overwrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string bytesOf(const std::filesystem::path& file) {
    return readFile(file).value_or("(unreadable)");
}

/// A data folder in which the save stores can be started again and again.
class SaveFolder : public testing::Test {
protected:
    explicit SaveFolder(const HeadlessOptions& options = {}) : rig(options) {}

    MySqlLite& restart(const std::string& store = "quarn") {
        backEnd.reset();
        rig.runtime.stage().removeAllChildren();
        rig.runtime.sweep();
        return backEnd.emplace("quarn", installDir, rig.runtime.stage()).getLocal(store);
    }

    /// What the error overlay says; empty if there is none.
    std::string overlay() {
        const Clip* shown = rig.runtime.stage().find("error_overlay");
        return shown != nullptr ? shown->textField("message").text() : "";
    }

    Headless rig;
    std::filesystem::path installDir = gameLibrary().root();
    const std::filesystem::path user = rig.runtime.dataDir / "quarnDB.db";
    const std::filesystem::path backup = rig.runtime.dataDir / "quarnDB_BACKUP.db";
    std::optional<OneSQL> backEnd;
};

}  // namespace fizzwick
