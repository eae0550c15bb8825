#include "framework/MyDB.h"

#include "framework/storage/MySqlLite.h"
#include "framework/util/MyUtil.h"
#include "runtime/Runtime.h"

namespace fizzwick {

void MyDB::_install(const std::string& server, const std::string& prefix, MySqlLite& store, int systemCode) {
    // The random number gets the request past any cache on its way.
    const Query query{{"ram", std::to_string(MyUtil::xGetRandom(1, 99999))},
                      {"os", std::to_string(systemCode)}};
    const std::string url = serverUrl(server, "/install/" + prefix + "_install.php", query);
    request_ = runtime().ports.http.get(url, [&store](const HttpReply& reply) {
        if (!reply.ok()) return;
        store.data["install"] = 1;
        store.flush();
    });
}

}  // namespace fizzwick
