#include "runtime/assets/SvgCutter.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "runtime/assets/SvgShorthand.h"
#include "runtime/assets/SvgSyntax.h"
#include "runtime/draw/Drawing.h"

namespace fizzwick {
namespace {

bool isInherited(std::string_view attribute) {
    return attribute.starts_with("stroke") || attribute.starts_with("fill") ||
           attribute.starts_with("font") || attribute == "color" || attribute == "text-anchor" ||
           attribute == "paint-order";
}

/// An element's presentation, from its attributes and then its style, which outweighs them.
std::vector<std::pair<std::string, std::string>> presentationOf(pugi::xml_node node) {
    std::vector<std::pair<std::string, std::string>> presentation;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string name = attribute.name();
        if (isLink(node, name)) {
            // Where both are written, the plain href is the one that counts.
            if (name == "href" || node.attribute("href").empty())
                presentation.emplace_back("href", attribute.value());
            continue;
        }
        // A drawing program's own attributes mean nothing to the drawing, whose cut lacks their namespaces.
        if (name == "style" || name.find(':') != std::string::npos) continue;
        presentation.emplace_back(name, attribute.value());
    }
    for (auto& declaration : styleDeclarations(node.attribute("style").value())) {
        // Nor do its own properties, which begin with a dash and are no names for attributes.
        if (declaration.first.starts_with('-')) continue;
        std::erase_if(presentation, [&](const auto& given) { return given.first == declaration.first; });
        presentation.push_back(std::move(declaration));
    }
    return presentation;
}

// A drawing's ink is looked for this far round its origin, and a box reaches no farther.
constexpr double LARGEST_BOX = 4000;

// An empty box would leave the drawing blank, and an enormous one black, as no bitmap of it can be made.
bool isFair(const Rect& box) {
    const Rect anywhere{-LARGEST_BOX, -LARGEST_BOX, 2 * LARGEST_BOX, 2 * LARGEST_BOX};
    return !box.empty() && anywhere.contains({box.x, box.y}) &&
           anywhere.contains({box.right(), box.bottom()});
}

// Room for an outline that the element inherits from where it is used.
constexpr double FENCE_MARGIN = 24;

// The drawing library reads no element inside more others than this, counting the <svg> that the cut is
// drawn in, and draws what a use brings in inside the use. Far deeper still, through a file's nesting or a
// chain of uses, copying and drawing would run out of stack before they could say so.
constexpr int DEEPEST = 256;

int depthOf(pugi::xml_node node) {
    int depth = 0;
    for (; node.parent(); node = node.parent()) ++depth;
    return depth;
}

pugi::xml_attribute repeated(pugi::xml_node node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        for (pugi::xml_attribute later = attribute.next_attribute(); later; later = later.next_attribute()) {
            if (std::string_view(later.name()) == attribute.name()) return later;
        }
    }
    return {};
}

bool needsLayer(pugi::xml_node node) {
    const std::string_view name = plainName(node);
    return (name == "g" || name == "use") && !node.attribute("opacity").empty();
}

class Cutter final {
public:
    /// `fencing` is off when the result is only to be measured.
    Cutter(const SvgResolver& resolve, bool fencing)
        : resolve_(resolve), fencing_(fencing), defs_(document_.append_child("defs")) {}

    std::string cut(const SvgElement& element, const Paint& paint) {
        pugi::xml_node wrapper = document_.append_child("g");
        inheritPaint({element.file, element.node.parent()}, wrapper);
        if (!paint.fill.empty()) setAttribute(wrapper, "fill", paint.fill);
        if (!paint.color.empty()) setAttribute(wrapper, "color", paint.color);
        if (!paint.line.empty()) setAttribute(wrapper, "stroke-width", paint.line);
        copy(element, wrapper);
        expandShorthand(document_.root());

        std::ostringstream markup;
        document_.print(markup, "", pugi::format_raw);
        return std::move(markup).str();
    }

private:
    // Ids are dropped on the way, since files share none; what is referred to gets a fresh one.
    pugi::xml_node copy(const SvgElement& from, pugi::xml_node into) {
        if (from.node.type() != pugi::node_element) return into.append_copy(from.node);
        if (const std::string fault = shorthandFault(from.node); !fault.empty())
            throw SourceError(from.file.placeOf(from.node), fault);
        if (fencing_ && needsLayer(from.node)) into = fence(from, into);
        const int depth = drawnDepth(into) + 1;
        if (depth > DEEPEST) throw tooDeep(from, below_ > 0);
        reached_ = std::max(reached_, depth);
        // The cut declares the SVG namespace as the default one, and no prefix for it.
        pugi::xml_node made = into.append_child(std::string(plainName(from.node)).c_str());
        if (const pugi::xml_attribute twice = repeated(from.node))
            throw SourceError(from.file.placeOf(from.node),
                              "'" + std::string(twice.name()) + "' stands twice");
        for (const auto& [name, value] : presentationOf(from.node)) present(name, value, from, made);
        for (const pugi::xml_node child : from.node.children()) {
            if (!isNote(child)) copy({from.file, child}, made);
        }
        return made;
    }

    /// Sets what `from` says on `made`, bringing along what it refers to.
    void present(const std::string& name, const std::string& value, const SvgElement& from,
                 pugi::xml_node made) {
        if (name == "href") {
            setAttribute(made, "href", "#" + idOf(value.substr(value.starts_with('#') ? 1 : 0), from, made));
        } else if (value.starts_with("url(#") && value.ends_with(')')) {
            setAttribute(made, name.c_str(),
                         "url(#" + idOf(value.substr(5, value.size() - 6), from, made) + ")");
        } else if (name != "id") {
            setAttribute(made, name.c_str(), value);
        }
    }

    // The groups round a drawing in its file paint it, with a gradient or a pattern as with a colour.
    void inheritPaint(const SvgElement& from, pugi::xml_node to) {
        if (!from.node) return;
        inheritPaint({from.file, from.node.parent()}, to);
        for (const auto& [name, value] : presentationOf(from.node)) {
            if (isInherited(name)) present(name, value, from, to);
        }
    }

    // librsvg blends a layer as large as the whole drawing for every translucent group, unless a clip says
    // better.
    pugi::xml_node fence(const SvgElement& layered, pugi::xml_node into) {
        const Drawing alone(Cutter(resolve_, false).cut(layered, {}), std::nullopt, 0,
                            layered.file.placeOf(layered.node));
        pugi::xml_node group = into.append_child("g");
        if (alone.bounds().empty()) return group;
        const Rect box = alone.bounds().inflated(FENCE_MARGIN);

        const std::string id = "f" + std::to_string(++fences_);
        pugi::xml_node clip = defs_.append_child("clipPath");
        setAttribute(clip, "id", id);
        pugi::xml_node rect = clip.append_child("rect");
        for (const auto& [name, value] :
             {std::pair{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}}) {
            setAttribute(rect, name, std::to_string(value));
        }
        setAttribute(group, "clip-path", "url(#" + id + ")");
        return group;
    }

    /// How deep a node of the cut is drawn, where what a use refers to is drawn inside the use.
    int drawnDepth(pugi::xml_node node) const { return depthOf(node) + below_; }

    // Through uses the drawing library goes somewhat deeper than it reads a file's own nesting, but not
    // without bound: the game draws no deeper through them either.
    static SourceError tooDeep(const SvgElement& element, bool throughUses) {
        return {element.file.placeOf(element.node),
                "elements nest more than " + std::to_string(DEEPEST) + " deep" +
                    (throughUses ? ", counting what uses bring in, deeper than the game draws"
                                 : ", which cannot be drawn")};
    }

    /// The id in the cut of what `user` refers to, copied there the first time; `made` is the user's copy.
    std::string idOf(const std::string& name, const SvgElement& user, pugi::xml_node made) {
        const SvgElement used = resolve_(name, user.file.folder(), user.file.placeOf(user.node));
        if (copying_.contains(used.node))
            throw SourceError(user.file.placeOf(user.node), "'" + name + "' contains itself");
        const int depth = drawnDepth(made);
        const auto [entry, isNew] = ids_.try_emplace(used.node, Copied{"r" + std::to_string(ids_.size())});
        Copied& copied = entry->second;
        if (isNew) {
            // Copied into the defs, it is drawn as deep as where it is first used.
            const int below = std::exchange(below_, depth - depthOf(defs_));
            const int reached = std::exchange(reached_, depth);
            copying_.insert(used.node);
            setAttribute(copy(used, defs_), "id", copied.id);
            copying_.erase(used.node);
            copied.height = reached_ - depth;
            below_ = below;
            reached_ = std::max(reached, reached_);
        } else if (depth + copied.height > DEEPEST) {
            throw tooDeep(user, true);
        }
        reached_ = std::max(reached_, depth + copied.height);
        return copied.id;
    }

    const SvgResolver& resolve_;
    bool fencing_;
    int fences_ = 0;
    pugi::xml_document document_;
    pugi::xml_node defs_;
    struct Copied {
        std::string id;
        /// How many elements deep it draws below where it is used.
        int height = 0;
    };
    std::map<pugi::xml_node, Copied> ids_;
    std::set<pugi::xml_node> copying_;
    /// How much deeper than where it stands in the cut the element being copied is drawn.
    int below_ = 0;
    /// The depth of the deepest element drawn in what is being copied.
    int reached_ = 0;
};

}  // namespace

SvgFile::SvgFile(std::string text, std::string path, std::string folder)
    : text_(std::move(text)), path_(std::move(path)), folder_(std::move(folder)) {
    const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
    if (!result) throw SourceError(placeAt(result.offset), result.description());
}

pugi::xml_node SvgFile::element(const std::string& id) const {
    const auto found =
        document_.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
    if (!found) throw SourceError({path_}, "there is no element '" + id + "'");
    return found;
}

SourcePlace SvgFile::placeAt(std::ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return {path_, 1 + static_cast<int>(std::count(text_.begin(), end, '\n'))};
}

std::shared_ptr<const Artwork> cutDrawing(const SvgElement& element, const Paint& paint,
                                          const SvgResolver& resolve) {
    const SourcePlace place = element.file.placeOf(element.node);
    std::optional<Rect> box;
    if (const pugi::xml_attribute given = element.node.attribute("data-box")) {
        std::istringstream numbers(given.value());
        Rect& rect = box.emplace();
        if (!(numbers >> rect.x >> rect.y >> rect.width >> rect.height) || !(numbers >> std::ws).eof() ||
            !isFair(rect)) {
            throw SourceError(place, "data-box is \"x y width height\", a box within 4000 of the origin");
        }
    }
    return std::make_shared<Drawing>(Cutter(resolve, true).cut(element, paint), box, paint.halo, place);
}

}  // namespace fizzwick
