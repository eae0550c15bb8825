#pragma once

#include "quarnstage/Drop.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

/// The strawberries (NOICHIGO) and the flower crown (FLOWERCROWN) that the centaur wishes for, in stage 8 and
/// again in stage 27, where the umbrella ghost takes them too.
struct Gifts {
    bool strawberries = false;
    bool crown = false;

    /// The drop is one of the two.
    void receive(const Drop& gift);
    /// Shows what has been given on `figure`, in its children `ichigo_mc` and `hanakan_mc`. A figure that
    /// changes pose gets new children, so it is shown again.
    void showOn(const Clip& figure) const;
    bool any() const { return strawberries || crown; }
    bool both() const { return strawberries && crown; }
};

}  // namespace fizzwick
