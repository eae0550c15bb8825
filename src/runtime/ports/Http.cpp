/*
 * Builds request addresses, encoding the query's keys and values but adding the server and path as
 * they stand.
 */
#include "runtime/ports/Http.h"

#include <cctype>

namespace fizzwick {

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : text) {
        // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9"; the 0x80 test keeps the locale from
        // letting such bytes through.
        if ((c < 0x80 && std::isalnum(c) != 0) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += {'%', HEX[c >> 4U], HEX[c & 15U]};
        }
    }
    return encoded;
}

std::string serverUrl(const std::string& server, const std::string& path, const Query& query) {
    if (server.empty()) return {};
    std::string url = (server.find("://") == std::string::npos ? "https://" : "") + server + path;
    char separator = '?';
    for (const auto& [key, value] : query) {
        // The exchange yields '?' for the first pair and '&' afterwards.
        url += std::exchange(separator, '&') + percentEncoded(key) + '=' + percentEncoded(value);
    }
    return url;
}

}  // namespace fizzwick
