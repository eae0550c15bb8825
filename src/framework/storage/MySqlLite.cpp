/*
 * Keeps one table in memory as two maps: the one that callers edit and a copy of what the database
 * holds. The constructor creates the table if needed and loads its rows; flush compares the maps
 * and writes the differences through OneSQL. After a storage failure, data can still be edited but
 * is no longer saved.
 */
#include "framework/storage/MySqlLite.h"

#include <utility>

#include "framework/storage/OneSQL.h"
#include "framework/storage/RowCodec.h"

namespace fizzwick {
namespace {

std::string tableOf(const std::string& store) {
    return "etc_data_" + store;
}

/// Plain values of different kinds compare as numbers, because a stored 1 comes back as "1".
bool looselyEqual(const SaveValue& a, const SaveValue& b) {
    if (a.isList() || b.isList() || a.variant().index() == b.variant().index()) return a == b;
    return a.toNumber() == b.toNumber();
}

}  // namespace

MySqlLite::MySqlLite(OneSQL& backEnd, const std::string& name)
    : backEnd_(backEnd),
      insert_("INSERT INTO " + tableOf(name) + " (key,value,type) VALUES (:key,:value,:type)"),
      update_("UPDATE " + tableOf(name) + " SET value = :value, type = :type WHERE key = :key"),
      delete_("DELETE FROM " + tableOf(name) + " WHERE key = :key") {
    // The table must exist before the select, which runs on another connection.
    backEnd_.execute("CREATE TABLE IF NOT EXISTS " + tableOf(name) +
                     " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
    backEnd_.selectAction("select * from " + tableOf(name));
    while (auto row = backEnd_.fetchRow()) {
        dataLast_[(*row)["key"]] = decodeValue({(*row)["type"], (*row)["value"]});
    }
    data = dataLast_;
}

int MySqlLite::number(const std::string& key) const {
    const auto found = data.find(key);
    return found == data.end() ? 0 : found->second.toInt();
}

void MySqlLite::flush() {
    if (backEnd_.failed()) return;

    std::map<std::string, SaveValue> written;
    backEnd_.execute("BEGIN");
    for (auto& [key, value] : data) {
        // This comes before the comparison because encoding also replaces unwritable list elements
        // in the value itself.
        const EncodedValue row = encodeValue(value);
        // A key not seen before gets a null here, which stands for no row and selects the insert.
        const SaveValue& last = dataLast_[key];
        if (value.isNull()) {
            backEnd_.execute(delete_, {{":key", key}});
        } else if (last.isNull() || !looselyEqual(last, value)) {
            backEnd_.execute(last.isNull() ? insert_ : update_,
                             {{":key", key}, {":value", row.text}, {":type", row.type}});
        } else {
            continue;
        }
        backEnd_.markWritten();
        written[key] = value;
    }
    backEnd_.execute("COMMIT");

    // The new values are taken over only after the commit, so a failed flush does not count as
    // stored.
    if (backEnd_.failed()) return;
    for (auto& [key, value] : written) dataLast_[key] = std::move(value);
}

void MySqlLite::backupEXE() {
    backEnd_.backupEXE();
}

}  // namespace fizzwick
