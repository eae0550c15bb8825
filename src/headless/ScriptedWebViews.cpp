/*
 * Plays the part of web views without loading anything. Starting a load only notes its source and
 * marks it as under way; a later poll settles it and tells the listener how it ended.
 */
#include "headless/ScriptedWebViews.h"

#include "runtime/draw/View.h"

namespace fizzwick {

bool ScriptedWebView::shown() const {
    return attached_ && viewPort.intersects(View::PAINTED);
}

bool ScriptedWebView::follow(const std::string& url, bool byPlayer) {
    if (!listener_.mayNavigate(url, byPlayer) || !isWebAddress(url)) return false;
    loadUrl(url);
    return true;
}

void ScriptedWebView::begin(const std::string& source, const std::string& location, bool loadable) {
    loads.push_back(source);
    location_ = location;
    loading_ = true;
    loadable_ = loadable;
}

void ScriptedWebView::settle(const Web& web) {
    // Cleared before the listener hears of it, so that a load started from its callback stays
    // under way until it is settled in turn.
    if (!std::exchange(loading_, false)) return;
    const std::optional<std::string> title = loadable_ && web ? web(loads.back()) : std::nullopt;
    title_ = title.value_or("");
    title ? listener_.completed() : listener_.failed();
}

std::unique_ptr<WebView> ScriptedWebViews::create(WebViewListener listener) {
    auto view = std::make_unique<ScriptedWebView>(std::move(listener));
    views.emplace_back(view.get());
    return view;
}

void ScriptedWebViews::poll() {
    if (stalled) return;
    // Walks a copy, since a listener may create views and so grow the list.
    for (const auto& view : std::vector(views)) {
        if (view) view->settle(web);
    }
}

}  // namespace fizzwick
