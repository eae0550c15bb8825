#pragma once

#include <string>
#include <vector>

#include "runtime/Timer.h"
#include "runtime/ports/Http.h"

namespace fizzwick {

/// The fragments of those addresses that may load inside an ad's view. They are fetched once a run, with
/// retries; until then the list of an earlier run serves.
class AD_NG final {
public:
    explicit AD_NG(std::string domain);
    AD_NG(const AD_NG&) = delete;
    AD_NG& operator=(const AD_NG&) = delete;

    std::vector<std::string> get_ng_list() const;
    /// One attempt.
    void check_start();

private:
    void onReply(const HttpReply& reply);
    void fail(const std::string& why);

    const std::string domain_;
    Connection request_;
    Timer timeout_;
    Timer retry_;
    bool waitingToRetry_ = false;
};

}  // namespace fizzwick
