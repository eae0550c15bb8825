#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "headless/Headless.h"
#include "runtime/assets/Library.h"
#include "runtime/display/Clip.h"
#include "runtime/draw/Image.h"

namespace fizzwick {

/// A runtime over an asset folder that holds only what a test writes, as `t/clips.yaml` and `t/art.svg`.
class Sandbox final {
    TempDir folder_;
    Library library_;

public:
    static constexpr const char* SHAPES = R"(
        <g id="disc"><circle r="50" fill="#F00"/></g>
        <g id="ring"><circle r="45" fill="none" stroke="#00F" stroke-width="10"/></g>)";

    explicit Sandbox(const std::string& yaml, const std::string& svg = SHAPES, int width = 640,
                     int height = 960)
        : library_(written(yaml, svg)), rig({.width = width, .height = height, .library = &library_}) {}

    Headless rig;

    Clip& place(const std::string& name) { return rig.runtime.stage().add<Clip>("t/" + name); }
    void tick(int count = 1) { rig.tick(count); }

private:
    std::filesystem::path written(const std::string& yaml, const std::string& svg) const {
        std::filesystem::create_directory(folder_.path() / "t");
        std::ofstream(folder_.path() / "t/clips.yaml") << yaml;
        std::ofstream(folder_.path() / "t/art.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg">)" << svg << "</svg>";
        return folder_.path();
    }
};

/// The most that any channel of one pixel differs from the other's.
inline int channelGap(std::uint32_t a, std::uint32_t b) {
    int gap = 0;
    for (unsigned shift = 0; shift < 32; shift += 8)
        gap = std::max(
            gap, std::abs(static_cast<int>((a >> shift) & 0xFFU) - static_cast<int>((b >> shift) & 0xFFU)));
    return gap;
}

/// How many rows of two pictures of one size differ anywhere.
inline int differingRows(const Image& a, const Image& b) {
    int rows = 0;
    for (std::ptrdiff_t y = 0; y < a.height(); ++y)
        rows += std::memcmp(a.data() + y * a.stride(), b.data() + y * b.stride(), a.stride()) != 0 ? 1 : 0;
    return rows;
}

}  // namespace fizzwick
