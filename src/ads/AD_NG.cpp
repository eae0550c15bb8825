/*
 * Fetches a list of text fragments over HTTP and keeps it in a stored object, which get_ng_list
 * splits anew at each call. An attempt ends in onReply or in the timeout, and both kinds of
 * failure meet in fail, which sets a repeating retry timer going. A reply that is accepted stops
 * both timers.
 */
#include "ads/AD_NG.h"

#include "framework/util/MyUtil.h"
#include "runtime/Runtime.h"

namespace fizzwick {
namespace {

constexpr int TIMEOUT_MS = 10'000;
constexpr int RETRY_MS = 15'000;
constexpr std::size_t MAX_LIST_BYTES = 64 * 1024;
constexpr std::string_view SEPARATOR = "\r\n";
constexpr const char* KEY = "ngArray";

/// It holds the entries as the server sent them, in one text.
StoredObject& store() {
    return runtime().storedObject("ng_ad_string");
}

void note(const std::string& outcome) {
    runtime().ports.device.trace("allowed pages: " + outcome);
}

}  // namespace

AD_NG::AD_NG(std::string domain) : domain_(std::move(domain)) {
    if (!store().contains(KEY)) store().set(KEY, "");
    if (!domain_.empty()) check_start();
}

std::vector<std::string> AD_NG::get_ng_list() const {
    const std::string text = store().text(KEY);
    std::vector<std::string> entries;
    for (std::size_t start = 0; start < text.size();) {
        // With no separator left, find gives npos, which the minimum turns into the end of the
        // text. For "a\r\nb" the first pass takes "a" and moves start to 3, the second takes "b"
        // and moves it to 6, past the size of 4.
        const std::size_t end = std::min(text.find(SEPARATOR, start), text.size());
        entries.push_back(text.substr(start, end - start));
        start = end + SEPARATOR.size();
    }
    return entries;
}

void AD_NG::check_start() {
    const Query query{{"xram", std::to_string(MyUtil::xGetRandom(1, 1000))}};
    request_ = runtime().ports.http.get(serverUrl(domain_, "/api_v1/ad_ng_list.php", query),
                                        [this](const HttpReply& reply) { onReply(reply); });
    timeout_.once(TIMEOUT_MS, [this] { fail("timed out"); });
    // A beat of the retry timer during an attempt must not start a second one. An attempt that
    // begins on a beat and times out after 10 s is repeated on the next beat, 5 s later.
    waitingToRetry_ = false;
}

void AD_NG::onReply(const HttpReply& reply) {
    if (!reply.ok()) return fail("failed with status " + std::to_string(reply.status));
    if (reply.body.size() > MAX_LIST_BYTES) return fail("the reply is too long");

    timeout_.stop();
    retry_.stop();
    const std::string list = MyUtil::trim(reply.body);
    // An empty reply keeps the stored list, yet it ends the retries, as both timers have stopped
    // by now.
    if (list.empty()) return note("the reply is empty");
    store().set(KEY, list);
    note(store().flush() ? "fetched" : "fetched, but not saved");
}

void AD_NG::fail(const std::string& why) {
    note(why);
    // An attempt given up by the timeout must not be answered later as well.
    request_.disconnect();
    timeout_.stop();
    waitingToRetry_ = true;
    // The beat is kept from the first failure on, however long each attempt takes.
    if (retry_.running()) return;
    retry_.every(RETRY_MS, [this] {
        if (waitingToRetry_) check_start();
    });
}

}  // namespace fizzwick
