#pragma once

#include "runtime/draw/Picture.h"

namespace fizzwick {

class Container;

/// The picture of a card, by its number.
PicturePtr cardPicture(int card);
/// Puts a picture on top of `holder`, its middle on the origin. Null adds nothing.
void addCentred(Container& holder, const PicturePtr& picture, double scale = 1);

}  // namespace fizzwick
