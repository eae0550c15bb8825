/*
 * Runs transfers on one libcurl multi handle, without threads of its own, and moves them forward
 * only in `poll`. A request is owned through the `Connection` given to the caller, while the list
 * here is weak, so letting go of the connection cancels the transfer. Each poll first lets curl
 * work, then marks finished transfers, and only then calls back, so no callback runs inside curl.
 */
#include "host/CurlHttp.h"

#include <curl/curl.h>

#include <utility>

namespace fizzwick {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long TIMEOUT_SECONDS = 30;
constexpr long MAX_REDIRECTS = 5;

// Curl hands over the body in pieces. One that would take the total past the limit is refused,
// which makes the transfer fail; a body of exactly the limit still passes.
std::size_t collect(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > CurlHttp::MAX_REPLY_BYTES) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

}  // namespace

/// One transfer. Whoever asked for it owns it, and destroying it cancels it.
class CurlHttp::Request final {
public:
    explicit Request(std::function<void(const HttpReply&)> onReply) : onReply_(std::move(onReply)) {}
    ~Request() { release(); }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // Curl keeps pointers to this object and its body until `release`, so a request must stay
    // where it is in memory.
    void start(std::shared_ptr<void> multi, const std::string& url) {
        multi_ = std::move(multi);
        easy_ = curl_easy_init();
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name lookup.
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &reply_.body);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        // If curl will not take the transfer, the request counts as not running, and the next poll
        // reports the reply still in its initial state.
        if (curl_multi_add_handle(multi_.get(), easy_) != CURLM_OK) release();
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        reply_.status = static_cast<int>(status);
        // A failed transfer may have left a status and part of a body, and the caller must not
        // take those for an answer.
        if (result != CURLE_OK) reply_ = {};
        release();
    }

    bool running() const { return easy_ != nullptr; }
    void report() const { onReply_(reply_); }

private:
    // Serves completion, failure and cancelling alike, and does nothing the second time. The
    // handle has to leave the multi handle before it is cleaned up.
    void release() {
        if (easy_ == nullptr) return;
        curl_multi_remove_handle(multi_.get(), easy_);
        curl_easy_cleanup(std::exchange(easy_, nullptr));
    }

    std::function<void(const HttpReply&)> onReply_;
    // Shared, so that the multi handle lasts until the last request has let go of it, even if the
    // `CurlHttp` goes first.
    std::shared_ptr<void> multi_;
    CURL* easy_ = nullptr;
    HttpReply reply_;
};

Connection CurlHttp::get(const std::string& url, std::function<void(const HttpReply&)> onReply) {
    auto request = std::make_shared<Request>(std::move(onReply));
    // An empty address starts no transfer but still gets its callback, with an untouched reply, at
    // the next poll.
    if (!url.empty()) {
        if (multi_ == nullptr) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            multi_.reset(curl_multi_init(), curl_multi_cleanup);
        }
        request->start(multi_, url);
    }
    requests_.emplace_back(request);
    return Connection(std::move(request));
}

void CurlHttp::poll() {
    if (multi_ != nullptr && busy()) {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            void* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // `finish` takes the handle out of the multi handle, after which `message` is no
            // longer valid, so the result is passed by value.
            static_cast<Request*>(request)->finish(message->data.result);
        }
    }

    // A callback may make requests or drop others.
    for (const auto& weak : std::exchange(requests_, {})) {
        // Holding the request here keeps it alive while its callback runs, even if that drops the
        // connection.
        const auto request = weak.lock();
        if (request == nullptr) continue;
        if (request->running()) {
            // Goes back on the list, which was emptied for this loop and may already hold requests
            // made by callbacks.
            requests_.push_back(weak);
        } else {
            request->report();
        }
    }
}

}  // namespace fizzwick
