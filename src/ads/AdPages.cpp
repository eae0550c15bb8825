/*
 * Makes what the web-view slots load, both addresses and a whole HTML page around the ad script,
 * and takes such addresses apart again. uncachedUrl and baseOfUrl share one key, so the second can
 * undo the first. The settings enter the page through htmlAttribute or scriptString, according to
 * whether HTML or JavaScript reads them.
 */
#include "ads/AdPages.h"

#include <charconv>

#include "framework/util/MyUtil.h"
#include "runtime/Runtime.h"
#include "services/TweetiOS.h"

namespace fizzwick {
namespace {

constexpr std::string_view CACHE_KEY = "&xram=";

/// Writes every character that could end a quotation or an element as `before`, two hex digits, `after`.
std::string quoted(std::string_view text, std::string_view before, std::string_view after) {
    constexpr std::string_view SPECIAL = "\"'&<>\\";
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string result = "\"";
    for (const char c : text) {
        // Without the cast, a byte of a UTF-8 character could be negative where char is signed,
        // and would count as a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= ' ' && SPECIAL.find(c) == std::string_view::npos) {
            result += c;
        } else {
            // A double quote is 0x22, so it becomes &#x22; in an attribute and \x22 in a script.
            result.append(before).append({HEX[byte / 16], HEX[byte % 16]}).append(after);
        }
    }
    return result + '"';
}

std::string htmlAttribute(std::string_view text) {
    return quoted(text, "&#x", ";");
}

// As "<" turns into \x3C, a closing script tag within the text cannot end the element around it.
std::string scriptString(std::string_view text) {
    return quoted(text, "\\x", "");
}

}  // namespace

// Reads the whole number after the last slash of the xmlns value: "a/b/32.0" gives 32, since
// from_chars stops at the point. Without a slash, rfind gives npos, adding 1 makes it 0, and the
// whole value is read. No number gives 0.
int airVer() {
    constexpr std::string_view ATTRIBUTE = "xmlns=\"";
    std::string_view text = runtime().facts().appDescriptor;
    const auto start = text.find(ATTRIBUTE);
    if (start == std::string_view::npos) return 0;
    text.remove_prefix(start + ATTRIBUTE.size());
    text = text.substr(0, text.find('"'));
    text.remove_prefix(text.rfind('/') + 1);

    int version = 0;
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

std::string uncachedUrl(const std::string& url) {
    return url + std::string(CACHE_KEY) + std::to_string(MyUtil::xGetRandom(1, 1000));
}

std::string baseOfUrl(const std::string& url) {
    // An address without the key comes back whole, because substr takes npos as the end.
    return url.substr(0, url.find(CACHE_KEY));
}

std::string adTemplate(const std::string& unitId) {
    const AdScript& script = runtime().settings.adScript;
    if (runtime().facts().isAndroid() || script.url.empty()) return {};

    // This text is escaped twice, as a script string here and as an attribute below. The browser
    // undoes the outer layer before it runs the handler.
    const std::string initialise = "window[" + scriptString(script.initialiser) + "](this)";
    std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<script src=" + htmlAttribute(script.url) + " onload=" + htmlAttribute(initialise);
    page += " sign=" + htmlAttribute(script.sign) + " appid=" + htmlAttribute(script.appId) + "></script>\n";
    page += "</head>\n<body style=\"margin: 0\">\n<div id=\"banner_video\"></div>\n<script>\n";
    // The load event of the window waits for the script element, so the request comes after the
    // script has loaded.
    page += "window.addEventListener(\"load\", function () {\n";
    page += "  window[" + scriptString(script.request) + "]({\n";
    page += "    unitid: " + scriptString(unitId) + ",\n";
    page += "    idfa: " + scriptString(TweetiOS().get_adid()) + ",\n";
    page += "    view: 286,\n";
    page += "    placeholderid: \"banner_video\",\n";
    page += "    loadedCallback: function (ad) { ad.show(); }\n";
    page += "  });\n});\n</script>\n</body>\n</html>\n";
    return page;
}

void openFromPage(const std::string& url) {
    // Anything but a web address is dropped without a word, though mayNavigate has already
    // reported the click.
    if (isWebAddress(url)) MyUtil::webOpen(url);
}

}  // namespace fizzwick
