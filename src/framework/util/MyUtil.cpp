/*
 * Small helpers for chance, text and links; the random numbers, the store address and the opening
 * of links come from runtime().
 */
#include "framework/util/MyUtil.h"

#include "runtime/Runtime.h"

namespace fizzwick::MyUtil {

int xGetRandom(int low, int high) {
    // The range has high - low + 1 values: from 1 to 6, a draw of 0.5 gives 1 + 3 = 4. A draw of 1
    // would overshoot `high`.
    return low + static_cast<int>(runtime().random.next() * (high - low + 1));
}

std::string trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \n\r";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) + 1 - first));
}

std::string numberFormat(std::int64_t number) {
    std::string text = std::to_string(number);
    const std::size_t signLength = number < 0 ? 1 : 0;
    // Commas go in from the right, and the sign does not count as a digit: -123456 becomes
    // "-123,456", and -123 stays without a comma.
    for (std::size_t end = text.size(); end > signLength + 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

std::string Han2Zen(std::string_view text) {
    constexpr std::string_view WIDE_DIGITS = "０１２３４５６７８９";
    // Each wide digit takes the same number of bytes in UTF-8, so a digit's value times that size
    // finds its place.
    constexpr std::size_t BYTES_EACH = WIDE_DIGITS.size() / 10;
    std::string wide;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            wide += WIDE_DIGITS.substr(static_cast<std::size_t>(c - '0') * BYTES_EACH, BYTES_EACH);
        } else {
            wide += c;
        }
    }
    return wide;
}

Point getGlobalPoint(const DisplayObject& object) {
    return object.localToGlobal({});
}

void webOpen(const std::string& url) {
    if (!url.empty()) runtime().ports.device.openUrl(url);
}

void _review() {
    webOpen(runtime().settings.reviewUrl);
}

}  // namespace fizzwick::MyUtil
