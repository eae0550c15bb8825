#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/draw/Image.h"

namespace fizzwick {

class DisplayObject;

/// Captioned pictures in rows, for looking over art and plays.
class ContactSheet final {
public:
    /// Adds `region` of an object, in its own coordinates, as it looks now.
    void add(const DisplayObject& source, const Rect& region, double scale, std::string caption);
    /// Adds a copy of a frame, reduced to `width`.
    void add(const Image& frame, int width, std::string caption);

    int size() const { return static_cast<int>(cells_.size()); }
    /// Drops cells until at most `count` are left, fewest near the end, where the punch line is.
    void thinTo(int count);
    /// With no `columns`, it picks what makes the sheet about square.
    void writePng(const std::filesystem::path& file, int columns = 0) const;

private:
    struct Cell {
        Image image;
        std::string caption;
    };

    std::vector<Cell> cells_;
};

}  // namespace fizzwick
