#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace fizzwick {

void setAttribute(pugi::xml_node node, const char* name, const std::string& value);

/// An element's name without a prefix that stands for the SVG namespace, as some programs write every name.
std::string_view plainName(pugi::xml_node node);

/// Whether an element's attribute links to another element: href, also under the prefix of the links' own
/// namespace, which is xlink unless the file declares another.
bool isLink(pugi::xml_node node, std::string_view attribute);

/// What a drawing program keeps beside the drawing, which draws nothing: a title, notes, its own elements
/// (written with its prefix, as ed:view) and whatever it holds in them.
bool isNote(pugi::xml_node node);

/// What is wrong with the way an element uses `data-shade` or `data-clip`, with its kind, its paint, its
/// numbers or the other `data-` attributes it has; empty if nothing.
std::string shorthandFault(pugi::xml_node node);

/// Rewrites `data-shade` and `data-clip` below `root` as plain SVG, and a shape's `opacity` as that of its
/// paint, which is drawn without a layer.
void expandShorthand(pugi::xml_node root);

}  // namespace fizzwick
