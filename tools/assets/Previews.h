#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fizzwick {

/// What the previews are asked for. Unset values are chosen to suit the art.
struct Preview {
    std::vector<std::string> names;  ///< A name ending in `*` stands for all that begin so.
    std::filesystem::path output = "preview.png";
    std::vector<double> region;  ///< x, y, width, height.
    std::vector<int> frames;
    double scale = 0;
    int columns = 0;
    std::string only;  ///< One of a puppet's tables.
};

/// Drawings, clips or puppets side by side.
void show(const Preview& preview);
/// A clip as it plays.
void film(const Preview& preview);
/// Everything that a puppet can do.
void showPuppet(const Preview& preview);

}  // namespace fizzwick
