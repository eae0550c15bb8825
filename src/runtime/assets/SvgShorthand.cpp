#include "runtime/assets/SvgShorthand.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <string_view>
#include <vector>

#include "runtime/assets/SvgSyntax.h"
#include "runtime/core/Words.h"

namespace fizzwick {
namespace {

constexpr std::string_view SVG_NAMESPACE = "http://www.w3.org/2000/svg";
constexpr std::string_view LINK_NAMESPACE = "http://www.w3.org/1999/xlink";

/// The namespace that `prefix` stands for where `node` is; empty where it is not declared.
std::string_view namespaceOf(pugi::xml_node node, std::string_view prefix) {
    const std::string declaration = "xmlns:" + std::string(prefix);
    for (; node; node = node.parent()) {
        if (const pugi::xml_attribute declared = node.attribute(declaration.c_str())) return declared.value();
    }
    return {};
}

bool isShape(pugi::xml_node node) {
    constexpr std::array<std::string_view, 7> SHAPES{"path",    "rect",     "circle", "ellipse",
                                                     "polygon", "polyline", "line"};
    return std::ranges::count(SHAPES, plainName(node)) != 0;
}

// What the drawings are made of. Any other element, such as a filter or a style sheet, the style guide has no
// place for, and the game would draw it otherwise than the artist's editor, or not at all.
bool isKnownElement(std::string_view name) {
    constexpr std::array<std::string_view, 19> KNOWN{
        "svg",      "g",    "defs",     "use",     "path",           "rect",           "circle",
        "ellipse",  "line", "polyline", "polygon", "linearGradient", "radialGradient", "stop",
        "clipPath", "mask", "pattern",  "text",    "tspan"};
    return std::ranges::count(KNOWN, name) != 0;
}

}  // namespace

std::string_view plainName(pugi::xml_node node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos || namespaceOf(node, name.substr(0, colon)) != SVG_NAMESPACE)
        return name;
    return name.substr(colon + 1);
}

bool isLink(pugi::xml_node node, std::string_view attribute) {
    if (attribute == "href" || attribute == "xlink:href") return true;
    const std::size_t colon = attribute.find(':');
    return colon != std::string_view::npos && attribute.substr(colon + 1) == "href" &&
           namespaceOf(node, attribute.substr(0, colon)) == LINK_NAMESPACE;
}

bool isNote(pugi::xml_node node) {
    for (; node.type() == pugi::node_element; node = node.parent()) {
        const std::string_view name = plainName(node);
        if (name == "title" || name == "desc" || name == "metadata" ||
            name.find(':') != std::string_view::npos)
            return true;
    }
    return false;
}

namespace {

/// A shape's outline as path data.
std::string pathOf(pugi::xml_node shape) {
    const std::string_view kind = plainName(shape);
    if (kind == "path") return shape.attribute("d").value();
    if (kind == "polygon" || kind == "polyline")
        return std::string("M") + shape.attribute("points").value() + "Z";

    const auto number = [&](const char* name, double otherwise = 0) {
        return shape.attribute(name).as_double(otherwise);
    };
    double rx = number("rx", number("ry", number("r")));
    double ry = number("ry", rx);
    const bool round = kind != "rect";
    const double width = round ? 2 * rx : number("width");
    const double height = round ? 2 * ry : number("height");
    const double x = round ? number("cx") - rx : number("x");
    const double y = round ? number("cy") - ry : number("y");
    rx = std::min(rx, width / 2);
    ry = std::min(ry, height / 2);

    std::ostringstream path;
    const auto corner = [&](double dx, double dy) {
        path << 'a' << rx << ',' << ry << " 0 0 1 " << dx << ',' << dy;
    };
    path << 'M' << x + rx << ',' << y << 'H' << x + width - rx;
    corner(rx, ry);
    path << 'V' << y + height - ry;
    corner(-rx, ry);
    path << 'H' << x + rx;
    corner(-rx, -ry);
    path << 'V' << y + ry;
    corner(rx, -ry);
    return path.str() + 'Z';
}

// Everything but the shape itself, shifted toward the light. Clipped to the shape, that leaves a crescent.
void addShade(pugi::xml_node into, pugi::xml_node shape) {
    const std::string given = shape.attribute("data-shade").value();
    std::istringstream words(given);
    double dx = 0;
    double dy = 0;
    words >> dx;
    if (!(words >> dy)) dy = dx * 0.7;
    const bool skin = given.ends_with("skin");

    pugi::xml_node shade = into.append_child("path");
    setAttribute(shade, "d", "M-4000,-4000H4000V4000H-4000ZM0,0" + pathOf(shape));
    setAttribute(shade, "transform",
                 std::string(shape.attribute("transform").value()) + " translate(" + std::to_string(-dx) +
                     ' ' + std::to_string(-dy) + ')');
    setAttribute(shade, "fill", skin ? "#E8785A" : "#8A2F6B");
    setAttribute(shade, "fill-opacity", skin ? "0.28" : "0.18");
    setAttribute(shade, "fill-rule", "evenodd");
    setAttribute(shade, "stroke", "none");
}

class Expander final {
public:
    void expand(pugi::xml_node node) {
        if (isShape(node)) return expandShape(node);
        const std::vector<pugi::xml_node> children(node.begin(), node.end());
        const bool clips = !node.attribute("data-clip").empty();
        for (const pugi::xml_node child : children) {
            if (clips && child == children.front()) {
                foldOpacity(child);
            } else {
                expand(child);
            }
        }
        if (clips) layer(node);
    }

private:
    static void foldOpacity(pugi::xml_node shape) {
        const pugi::xml_attribute opacity = shape.attribute("opacity");
        if (!opacity) return;
        for (const char* name : {"fill-opacity", "stroke-opacity"}) {
            setAttribute(shape, name,
                         std::to_string(opacity.as_double() * shape.attribute(name).as_double(1)));
        }
        shape.remove_attribute(opacity);
    }

    void expandShape(pugi::xml_node shape) {
        foldOpacity(shape);
        if (!shape.attribute("data-shade")) return;
        pugi::xml_node group = shape.parent().insert_child_before("g", shape);
        if (const pugi::xml_attribute id = shape.attribute("id")) {
            group.append_copy(id);
            shape.remove_attribute(id);
        }
        group.append_move(shape);
        layer(group);
    }

    // The group's first shape is filled, the rest and the shade are clipped to it, and its outline comes
    // last.
    void layer(pugi::xml_node group) {
        pugi::xml_node silhouette = group.first_child();
        const std::string id = "c" + std::to_string(++clips_);
        pugi::xml_node inside = group.insert_child_after("g", silhouette);
        setAttribute(inside, "clip-path", "url(#" + id + ")");
        while (const pugi::xml_node next = inside.next_sibling()) inside.append_move(next);
        if (!silhouette.attribute("data-shade").empty()) addShade(inside, silhouette);

        pugi::xml_node clip = group.append_child("clipPath");
        setAttribute(clip, "id", id);
        pugi::xml_node outline = clip.append_copy(silhouette);
        if (const pugi::xml_attribute rule = outline.attribute("fill-rule"))
            setAttribute(outline, "clip-rule", rule.value());
        setAttribute(group.append_copy(silhouette), "fill", "none");
        setAttribute(silhouette, "stroke", "none");
    }

    int clips_ = 0;
};

}  // namespace

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) attribute = node.append_attribute(name);
    attribute.set_value(value.c_str());
}

namespace {

/// What is wrong where a name's prefix stands for nothing: a drawing program declares the prefixes that it
/// writes, and the drawing library leaves out an element under one it cannot place, as it would a link.
std::string undeclaredPrefix(pugi::xml_node node, std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return {};
    const std::string_view prefix = name.substr(0, colon);
    if (prefix == "xml" || prefix == "xmlns" || !namespaceOf(node, prefix).empty()) return {};
    return "the prefix of " + std::string(name) +
           " is declared nowhere: declare xmlns:" + std::string(prefix) + " or write " +
           std::string(name.substr(colon + 1)) + " alone";
}

}  // namespace

std::string shorthandFault(pugi::xml_node node) {
    if (std::string fault = undeclaredPrefix(node, node.name()); !fault.empty()) return fault;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.ends_with(":href") && name != "xlink:href")
            if (std::string fault = undeclaredPrefix(node, name); !fault.empty()) return fault;
    }
    if (isNote(node)) return {};
    if (!isKnownElement(plainName(node)))
        return "<" + std::string(node.name()) + "> is not one of the elements our drawings use";
    if (!node.attribute("data-shade").empty() && !isShape(node)) return "data-shade belongs on a shape";
    if (!node.attribute("data-clip").empty() && !isShape(node.first_child()))
        return "a data-clip group must begin with a shape";
    // The drawing library paints a colour it cannot read black, or not at all, and passes over attributes it
    // does not know, so a slip of the pen would go unseen.
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string name = attribute.name();
        // Our own shorthands begin with data-, and so does the name that one drawing program gives a layer.
        if (name.starts_with("data-") && !listed("data-box data-clip data-shade data-name", name))
            return "there is no " + name;
        // A file's own size, in whatever unit the drawing program wrote it, plays no part in a drawing cut
        // from it.
        if (plainName(node) == "svg" && (name == "width" || name == "height")) continue;
        if (std::string fault = attributeFault(plainName(node), name, attribute.value()); !fault.empty())
            return fault;
    }
    return {};
}

void expandShorthand(pugi::xml_node root) {
    Expander().expand(root);
}

}  // namespace fizzwick
