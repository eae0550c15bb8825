#pragma once

#include <map>
#include <string>

#include "framework/storage/SaveValue.h"

namespace fizzwick {

class OneSQL;

/// A named key/value store that lasts across runs: one table of the user database. Change `data`, then
/// `flush`. `OneSQL::getLocal` makes and owns them.
class MySqlLite final {
public:
    /// The name becomes part of SQL text, so it is always one of the game's own identifiers.
    MySqlLite(OneSQL& backEnd, const std::string& name);
    MySqlLite(const MySqlLite&) = delete;
    MySqlLite& operator=(const MySqlLite&) = delete;

    /// Setting a key to null deletes its row; erasing it from the map leaves the row alone.
    std::map<std::string, SaveValue> data;

    /// A key's value as an integer: 0 if it is missing or no number.
    int number(const std::string& key) const;

    /// Writes what has changed in one transaction, which is on the disk when this returns.
    void flush();
    /// Refreshes the backup of the whole database, if anything was written since the last one.
    void backupEXE();

private:
    OneSQL& backEnd_;
    const std::string insert_;
    const std::string update_;
    const std::string delete_;
    std::map<std::string, SaveValue> dataLast_;  ///< What the table holds.
};

}  // namespace fizzwick
