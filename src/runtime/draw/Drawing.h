#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/SourceError.h"
#include "runtime/draw/Artwork.h"

namespace fizzwick {

/// Vector art: the inside of a self-contained SVG document. It is parsed anew for each bitmap, which is rare,
/// so that only its text stays in memory.
class Drawing final : public Artwork {
public:
    /// Without a `box` the bounds are measured when first asked for.
    Drawing(std::string markup, std::optional<Rect> box, double halo, SourcePlace place);

    Rect bounds() const override;
    bool covers(Point point) const override;
    void paint(cairo_t* cr) const override;

private:
    /// Where there is ink, coarsely.
    struct Coverage {
        double scale = 1;
        int width = 0;
        int height = 0;
        std::vector<bool> inked;
    };

    Rect inkBox() const;
    Coverage traceCoverage() const;
    void render(cairo_t* cr, const std::string& markup, const Rect& box) const;

    std::string markup_;
    double halo_;
    SourcePlace place_;
    mutable std::optional<Rect> box_;
    mutable std::optional<Coverage> coverage_;
};

}  // namespace fizzwick
