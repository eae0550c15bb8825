#pragma once

#include <string>
#include <string_view>

#include "runtime/assets/ClipDef.h"
#include "runtime/assets/Scope.h"

// From YAML to definitions; docs/assets.md describes what they accept.
namespace fizzwick {

void readClip(const Value& source, const Scope& scope, ClipDef& clip);

/// The fields that `readMotion` takes of any child, and of a puppet.
inline constexpr std::string_view MOTION_FIELDS =
    "x y rot scale sx sy alpha bright tinted shake flip visible";
inline constexpr std::string_view ACTING_FIELDS = "pose bend face view costume cycle speed hold";

/// Reads a child's properties and keys. Its content and spans must be in place.
void readMotion(const Value& source, const Scope& scope, int frames, ChildDef& child);
Paint readPaint(const Value& source);

PuppetDef readPuppet(const Value& source, const Scope& scope, const std::string& name);
/// Changes only what `source` mentions.
void amendBend(const Value& source, Bend& bend);
int requireBone(const Value& field, const PuppetDef& puppet);

}  // namespace fizzwick
