/*
 * Exercises CurlHttp against real httplib servers on loopback. Replies come only while the test
 * polls, so each test starts a request and then polls until http is no longer busy. Handlers are
 * registered before a Listening starts the server, and they run on the server's threads, so
 * whatever they share with a test is atomic or locked. A failed transfer is expected as status 0
 * with an empty body, unlike an HTTP error such as 404.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <csignal>
#include <mutex>

#include "framework/storage/MySqlLite.h"
#include "host/CurlHttp.h"
#include "host/Listening.h"
#include "host/Waiting.h"
#include "support/RunningGame.h"

namespace fizzwick {
namespace {

using httplib::Request;
using httplib::Response;

class Network : public testing::Test {
protected:
    Network() {
        // Proxy settings in the environment would otherwise come between curl and the loopback
        // server.
        setenv("no_proxy", "*", 1);
        // Writing to a connection that the other side has closed would otherwise end the whole
        // test process.
        std::signal(SIGPIPE, SIG_IGN);
        server.set_keep_alive_max_count(1);
    }

    // Returns -1 if no callback ever came, which keeps silence apart from the 0 of a reported
    // failure.
    HttpReply fetch(const std::string& url) {
        std::optional<HttpReply> reply;
        const Connection request = http.get(url, [&](const HttpReply& arrived) { reply = arrived; });
        EXPECT_FALSE(reply) << "replies come from poll";
        settle();
        return reply.value_or(HttpReply{.status = -1});
    }
    void settle() {
        EXPECT_TRUE(eventually([&] {
            http.poll();
            return !http.busy();
        }));
    }

    httplib::Server server;
    CurlHttp http;
};

TEST_F(Network, DeliversWholeRepliesAndNothingElse) {
    server.Get("/page", [](const Request&, Response& out) { out.body = "hello"; });
    // The target comes from the query, so one handler serves both a permitted redirect and one to
    // a file.
    server.Get("/moved",
               [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
    server.Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
    server.Get("/huge",
               [](const Request&, Response& out) { out.body.assign(CurlHttp::MAX_REPLY_BYTES + 1, 'x'); });
    server.Get("/cut", [](const Request&, Response& out) {
        // Promises 100 bytes, sends 4 and gives up, so the body ends short of its declared length.
        out.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    });
    const Listening listening(server);
    const std::string site = "http://" + listening.host;

    EXPECT_EQ(fetch(site + "/page").body, "hello");
    EXPECT_EQ(fetch(site + "/moved?to=/page").body, "hello");
    EXPECT_EQ(fetch(site + "/absent").status, 404);
    // In order: one byte over the limit, a body cut short, an endless redirect, a redirect to a
    // file, a file asked for directly, a port where nothing should listen, and no address. Even
    // the "half" that did arrive must not be passed on.
    for (const std::string& url :
         {site + "/huge", site + "/cut", site + "/circle", site + "/moved?to=file:///etc/passwd",
          std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/"), std::string()}) {
        const HttpReply reply = fetch(url);
        EXPECT_EQ(reply.status, 0) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST_F(Network, ASlowRequestBlocksNobodyAndADroppedOneStaysSilent) {
    std::atomic<bool> asked = false;
    std::atomic<bool> answer = false;
    server.Get("/slow", [&](const Request&, Response&) {
        asked = true;
        eventually([&] { return answer.load(); });
    });
    const Listening listening(server);

    Connection slow = http.get("http://" + listening.host + "/slow", [](const HttpReply&) { ADD_FAILURE(); });
    // Polls until the handler has been entered, so the slow request is truly under way before the
    // quick one starts.
    ASSERT_TRUE(eventually([&] {
        http.poll();
        return asked.load();
    }));
    const Connection quick = http.get("http://" + listening.host + "/absent", [&](const HttpReply&) {
        // Disconnects from inside another request's callback, and before the handler is let go, so
        // the late answer finds no listener.
        slow.disconnect();
        answer = true;
    });
    settle();
    // Only the quick callback sets this, so it shows that the quick reply came through.
    EXPECT_TRUE(answer);
}

TEST_F(Network, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // This points into the certificate, which keeps ownership, so it is not freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same, and the key signs its own certificate, so no authority
    // stands behind it. The validity runs from an hour ago to an hour ahead, so the dates are no
    // reason to refuse.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer secure(certificate.get(), key.get());
    const Listening listening(secure);

    // A client that skips verification must get an answer first; otherwise a dead server would
    // also give the status 0 expected below.
    httplib::Client gullible("https://" + listening.host);
    gullible.enable_server_certificate_verification(false);
    ASSERT_TRUE(gullible.Get("/")) << "the server itself works";
    EXPECT_EQ(fetch("https://" + listening.host + "/").status, 0);
}

TEST_F(Network, TheInstallIsRegisteredAtEachStartUntilTheServerAccepts) {
    std::mutex mutex;
    std::vector<std::string> targets;
    server.Get("/install/.*", [&](const Request& in, Response& out) {
        const std::scoped_lock lock(mutex);
        targets.push_back(in.target);
        // Refuses the first request and accepts later ones.
        out.status = targets.size() == 1 ? 500 : 200;
    });
    const Listening listening(server);
    const TempDir saves;
    const auto installAfterStart = [&](const std::string& contentServer) {
        RunningGame game(
            {.settings = {.contentServer = contentServer}, .dataDir = saves.path(), .http = &http});
        // The reply has to arrive while the game still exists to record it.
        settle();
        return game.main.so->number("install");
    };

    EXPECT_EQ(installAfterStart(""), 0);
    // The starts share one save folder: the 500 leaves 0, the 200 gives 1, and the third start
    // finds 1 already saved and sends nothing. That makes two requests in all.
    for (const int expected : {0, 1, 1}) EXPECT_EQ(installAfterStart("http://" + listening.host), expected);
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(targets.size(), 2);
    EXPECT_THAT(targets,
                testing::Each(testing::MatchesRegex("/install/quarn_install\\.php\\?ram=[0-9]{1,5}&os=2")));
}

}  // namespace
}  // namespace fizzwick
