#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "framework/storage/MySqlLite.h"

namespace fizzwick {

class Container;

/// The SQLite back end under all save stores. It opens the user database, keeps a backup of it and recovers
/// from that. A failure that it cannot mend shows the error overlay, and from then on nothing is read or
/// written.
class OneSQL final {
public:
    /// Opens `<prefix>DB.db` in the runtime's data folder. The error overlay hangs itself on `app`.
    OneSQL(const std::string& prefix, const std::filesystem::path& installDir, Container& app);
    ~OneSQL();
    OneSQL(const OneSQL&) = delete;
    OneSQL& operator=(const OneSQL&) = delete;

    /// The store of that name, opened at the first request.
    MySqlLite& getLocal(const std::string& name);

private:
    std::map<std::string, MySqlLite> stores_;
};

}  // namespace fizzwick
