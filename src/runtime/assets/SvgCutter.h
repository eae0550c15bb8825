#pragma once

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "runtime/assets/Library.h"

namespace fizzwick {

/// A parsed SVG file of the asset folder.
class SvgFile final {
public:
    SvgFile(std::string text, std::string path, std::string folder);

    const std::string& folder() const { return folder_; }
    pugi::xml_node element(const std::string& id) const;
    pugi::xml_node root() const { return document_.root(); }
    SourcePlace placeOf(pugi::xml_node node) const { return placeAt(node.offset_debug()); }

private:
    SourcePlace placeAt(std::ptrdiff_t offset) const;

    std::string text_;
    std::string path_;
    std::string folder_;
    pugi::xml_document document_;
};

struct SvgElement {
    const SvgFile& file;
    pugi::xml_node node;
};

/// Finds what a reference means in a folder, or throws.
using SvgResolver =
    std::function<SvgElement(const std::string& name, const std::string& folder, const SourcePlace&)>;

/// Cuts an element out with all it refers to and inherits, and spells out our `data-` shorthands in plain
/// SVG.
std::shared_ptr<const Artwork> cutDrawing(const SvgElement& element, const Paint& paint,
                                          const SvgResolver& resolve);

}  // namespace fizzwick
