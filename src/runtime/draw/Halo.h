#pragma once

#include <functional>

#include "runtime/draw/Cairo.h"

namespace fizzwick {

/// Paints some art with a white margin `width` user units wide all round it, as if it had been cut out of a
/// sticker sheet. `art` paints it in user space; the context must target an image.
///
/// The margin is the art's silhouette stamped at 24 points round a circle. Stamping with cairo's masks cost
/// tens of milliseconds for a large item, so the stamps are laid on its coverage alone, here.
void paintWithHalo(cairo_t* cr, double width, const std::function<void(cairo_t*)>& art);

}  // namespace fizzwick
