#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace fizzwick {

/// A few named values kept in a file of their own. A missing or damaged file reads as empty.
class StoredObject final {
public:
    explicit StoredObject(std::filesystem::path file);

    bool contains(const std::string& key) const { return data_.contains(key); }
    /// Empty, or 0, for a missing key.
    std::string text(const std::string& key) const;
    int number(const std::string& key) const;

    void set(const std::string& key, std::string value) { data_[key] = std::move(value); }
    void set(const std::string& key, int value) { set(key, std::to_string(value)); }

    /// Writes atomically; false if that failed.
    bool flush() const;

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> data_;
};

}  // namespace fizzwick
