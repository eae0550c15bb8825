#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/SourceError.h"

namespace fizzwick {

class Artwork;
struct ClipDef;
struct PuppetDef;

/// The paint that a drawing inherits from the place where it is used. Empty means "as drawn".
struct Paint {
    std::string fill;
    std::string color;
    std::string line;
    double halo = 0;
};

/// Drawings, clips and puppets by name, read from the asset folder when first needed (docs/assets.md).
/// It holds no game state and may outlive any number of runtimes. Faults throw `SourceError`.
class Library final {
public:
    enum class Kind { Drawing, Clip, Puppet };

    struct Entry {
        std::string name;  ///< "folder/name".
        Kind kind = Kind::Drawing;
        SourcePlace place;
    };

    explicit Library(std::filesystem::path root);
    ~Library();

    const std::filesystem::path& root() const { return root_; }
    /// A text file of the asset folder, such as a table.
    std::string readText(const std::string& relativePath) const;

    /// What `name` means when written in `folder`; null if nothing.
    const Entry* find(std::string_view name, std::string_view folder = {});
    /// The same, blaming `place` if there is nothing.
    const Entry& require(std::string_view name, std::string_view folder, const SourcePlace& place);
    /// Everything there is, sorted by name. Only `find` tells a puppet from a clip.
    std::vector<const Entry*> entries();

    /// A drawing gives a clip of one frame that shows it.
    /// What the library gives stays while anybody holds it; `forgetUnused` lets go of the rest.
    std::shared_ptr<const ClipDef> clip(const Entry& entry,
                                        const std::map<std::string, std::string>& params = {});
    std::shared_ptr<const PuppetDef> puppet(const Entry& entry);
    std::shared_ptr<const Artwork> drawing(const Entry& entry, const Paint& paint = {});
    /// Lets go of the clips, puppets and drawings that nobody outside holds and that were not asked for since
    /// the call before last, and of the files parsed. Called as each scene starts, it keeps what was read for
    /// this scene and the one before. What is needed again is read again.
    void forgetUnused();

private:
    struct Shelves;

    std::filesystem::path root_;
    std::unique_ptr<Shelves> shelves_;
};

}  // namespace fizzwick
