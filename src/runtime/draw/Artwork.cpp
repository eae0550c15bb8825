/*
 * Numbers each artwork from one process-wide count, starting at 1.
 */
#include "runtime/draw/Artwork.h"

namespace fizzwick {

Artwork::Artwork() {
    static std::uint64_t made = 0;
    id_ = ++made;
}

}  // namespace fizzwick
