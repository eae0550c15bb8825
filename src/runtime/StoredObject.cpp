/*
 * Keeps string pairs in memory, read once from a file and written back whole by `flush`.
 */
#include "runtime/StoredObject.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "runtime/core/Files.h"

namespace fizzwick {

// The file holds one quoted key and value a line.
StoredObject::StoredObject(std::filesystem::path file) : file_(std::move(file)) {
    std::istringstream in(readFile(file_).value_or(""));
    std::string key;
    std::string value;
    // Reading stops at the first entry that does not open with a quote; a missing file gives no
    // entries.
    while (in >> std::ws && in.peek() == '"' && in >> std::quoted(key) >> std::quoted(value))
        data_[key] = value;
}

std::string StoredObject::text(const std::string& key) const {
    const auto found = data_.find(key);
    return found == data_.end() ? std::string() : found->second;
}

int StoredObject::number(const std::string& key) const {
    const std::string digits = text(key);
    int value = 0;
    // Leaves 0 for a missing key, text without leading digits, or a number too large; "12ab" gives
    // 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

bool StoredObject::flush() const {
    std::ostringstream out;
    for (const auto& [key, value] : data_) out << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    return writeFileAtomically(file_, out.str());
}

}  // namespace fizzwick
