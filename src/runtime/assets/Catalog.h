#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "runtime/assets/Library.h"

namespace fizzwick {

/// Which name stands where in the asset folder. It is made by skimming the files, not parsing them, so that
/// starting the game does not cost reading all of it.
class Catalog final {
public:
    struct Record {
        Library::Entry entry;  ///< Anything in YAML counts as a clip until somebody has read it.
        bool listed = true;    ///< False for gradients and the like, which are only there to be referred to.
        SourcePlace rival;     ///< Where the same name stands again, if it does.
    };

    explicit Catalog(const std::filesystem::path& root);

    /// Follows the naming rule; throws if the name is taken twice.
    Record* find(std::string_view name, std::string_view folder);
    const std::map<std::string, Record, std::less<>>& records() const { return records_; }

private:
    void skimSvg(std::string_view text, const std::string& file, const std::string& folder);
    void skimYaml(std::string_view text, const std::string& file, const std::string& folder);
    void add(std::string_view name, const std::string& folder, Library::Kind kind, const SourcePlace& place,
             bool listed);

    std::map<std::string, Record, std::less<>> records_;
    std::map<std::string, Record*, std::less<>> exported_;
};

}  // namespace fizzwick
