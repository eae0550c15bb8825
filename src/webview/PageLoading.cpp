// Where a page may go, and what the game hears of its loads.

#include <utility>

#include "runtime/ports/WebViews.h"
#include "webview/Page.h"

namespace fizzwick::web {
namespace {

constexpr guint FIRST_ERROR_STATUS = 400;

std::string textOf(const char* text) {
    return text != nullptr ? text : "";
}

/// A load that we or the page called off, as opposed to one that went wrong.
bool wasCalledOff(const GError* error) {
    return g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) != FALSE ||
           g_error_matches(error, WEBKIT_POLICY_ERROR,
                           WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE) != FALSE;
}

template <class Function>
void connect(gpointer source, const char* signal, Page* page, Function* function) {
    g_signal_connect(source, signal, G_CALLBACK(function), page);
}

}  // namespace

void Page::listen() {
    connect(
        view_, "decide-policy", this,
        +[](WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, Page* page) {
            page->decide(decision, type);
            return gboolean{TRUE};
        });
    // A script's `window.open`, which the engine lets through only after a tap.
    connect(
        view_, "create", this, +[](WebKitWebView*, WebKitNavigationAction* action, Page* page) -> GtkWidget* {
            const std::string url =
                textOf(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
            if (isWebAddress(url)) page->ask({nullptr, url}, url, true);
            return nullptr;
        });
    connect(
        view_, "load-changed", this,
        +[](WebKitWebView*, WebKitLoadEvent event, Page* page) { page->onLoadChanged(event); });
    connect(
        view_, "load-failed", this, +[](WebKitWebView*, WebKitLoadEvent, char*, GError* error, Page* page) {
            page->committed_ = false;
            if (!wasCalledOff(error)) page->fail();
            return gboolean{TRUE};
        });
    connect(
        view_, "resource-load-started", this,
        +[](WebKitWebView*, WebKitWebResource* resource, WebKitURIRequest*, Page* page) {
            page->watchScript(resource);
        });
    connect(
        view_, "web-process-terminated", this,
        +[](WebKitWebView*, WebKitWebProcessTerminationReason, Page* page) { page->fail(); });
    connect(
        view_, "notify::is-web-process-responsive", this, +[](WebKitWebView* view, GParamSpec*, Page*) {
            if (webkit_web_view_get_is_web_process_responsive(view) == FALSE)
                webkit_web_view_terminate_web_process(view);
        });
}

void Page::load(const Message& message) {
    loadNumber_ = message.header.value;
    ownLoad_ = true;
    committed_ = false;
    forgetScript();
    awaitsScript_ = message.header.verb == Verb::LoadHtml;
    if (awaitsScript_) {
        webkit_web_view_load_html(view_, message.text.c_str(), nullptr);
    } else {
        webkit_web_view_load_uri(view_, message.text.c_str());
    }
}

void Page::decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return decideResponse(decision);
    decideNavigation(decision, type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION);
}

// Here an inner frame cannot be told from the page, so only what the player did is put to the game. Whatever
// else turns out to replace the page is caught by its response.
void Page::decideNavigation(WebKitPolicyDecision* decision, bool newWindow) {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const std::string url = textOf(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    const bool byPlayer = webkit_navigation_action_is_user_gesture(action) != FALSE;

    if (isWebAddress(url) && byPlayer) {
        ask({Owned<WebKitPolicyDecision>(g_object_ref(decision)), newWindow ? url : ""}, url, true);
    } else if (!newWindow && (isWebAddress(url) || url.starts_with("about:"))) {
        webkit_policy_decision_use(decision);
    } else {
        webkit_policy_decision_ignore(decision);
    }
}

void Page::decideResponse(WebKitPolicyDecision* decision) {
    auto* reply = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    WebKitURIResponse* response = webkit_response_policy_decision_get_response(reply);
    const std::string url = textOf(webkit_uri_response_get_uri(response));
    const bool isPage = webkit_response_policy_decision_is_main_frame_main_resource(reply) != FALSE;
    // What cannot be shown would be downloaded.
    const bool showable = webkit_response_policy_decision_is_mime_type_supported(reply) != FALSE;

    if (!showable || (isPage && webkit_uri_response_get_status_code(response) >= FIRST_ERROR_STATUS)) {
        webkit_policy_decision_ignore(decision);
        if (isPage) fail();
    } else if (isPage && !ownLoad_ && isWebAddress(url)) {
        ask({Owned<WebKitPolicyDecision>(g_object_ref(decision)), ""}, url, false);
    } else {
        webkit_policy_decision_use(decision);
    }
}

// What is left of a load called off is no longer the game's, so where it leads is asked as for any page, and
// its script failing is no failure of the game's.
void Page::stop() {
    webkit_web_view_stop_loading(view_);
    ownLoad_ = false;
    awaitsScript_ = false;
    forgetScript();
}

void Page::ask(Question question, const std::string& url, bool byPlayer) {
    const int number = nextQuestion_++;
    questions_[number] = std::move(question);
    if (!sendMessage(SOCKET_FD, {Verb::MayNavigate, id_, number, byPlayer ? 1 : 0}, url))
        answer(number, false);
}

void Page::answer(int number, bool allowed) {
    const auto entry = questions_.extract(number);
    if (entry.empty()) return;
    const auto& [decision, newWindowUrl] = entry.mapped();
    if (allowed && newWindowUrl.empty()) return webkit_policy_decision_use(decision.get());

    if (decision) webkit_policy_decision_ignore(decision.get());
    if (allowed) webkit_web_view_load_uri(view_, newWindowUrl.c_str());
}

void Page::onLoadChanged(WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_COMMITTED) {
        committed_ = true;
        sendMessage(SOCKET_FD, {Verb::Moved, id_}, textOf(webkit_web_view_get_uri(view_)));
    }
    // "Finished" also follows a load that failed or was called off.
    if (event != WEBKIT_LOAD_FINISHED || !committed_) return;

    // The view's own title is still empty at this point.
    webkit_web_view_evaluate_javascript(
        view_, "document.title.slice(0, 1000)", -1, nullptr, nullptr, alive_.get(),
        +[](GObject*, GAsyncResult* result, gpointer page) {
            if (g_cancellable_is_cancelled(g_task_get_cancellable(G_TASK(result))) != FALSE) return;
            static_cast<Page*>(page)->reportTitle(result);
        },
        this);
}

void Page::reportTitle(GAsyncResult* result) {
    const Owned<JSCValue> value(webkit_web_view_evaluate_javascript_finish(view_, result, nullptr));
    if (!std::exchange(committed_, false)) return;
    const std::unique_ptr<char, decltype(&g_free)> title(value ? jsc_value_to_string(value.get()) : nullptr,
                                                         g_free);
    ownLoad_ = false;
    sendMessage(SOCKET_FD, {Verb::Completed, id_, loadNumber_}, textOf(title.get()));
}

// An HTML text of the game's is blank without the script in its head, which is the first thing it fetches.
// What the page before it fetches on its way out comes before the new one is committed.
void Page::watchScript(WebKitWebResource* resource) {
    if (!awaitsScript_ || !committed_ || !isWebAddress(textOf(webkit_web_resource_get_uri(resource)))) return;
    awaitsScript_ = false;
    script_.reset(g_object_ref(resource));
    connect(
        resource, "finished", this, +[](WebKitWebResource* script, Page* page) {
            WebKitURIResponse* response = webkit_web_resource_get_response(script);
            if (response == nullptr || webkit_uri_response_get_status_code(response) >= FIRST_ERROR_STATUS)
                page->fail();
        });
}

void Page::forgetScript() {
    if (script_) g_signal_handlers_disconnect_by_data(std::exchange(script_, nullptr).get(), this);
}

void Page::fail() {
    committed_ = false;
    ownLoad_ = false;
    sendMessage(SOCKET_FD, {Verb::Failed, id_, loadNumber_});
}

}  // namespace fizzwick::web
