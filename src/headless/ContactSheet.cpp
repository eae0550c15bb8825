/*
 * Collects pictures as cells, each already drawn at its final size, and lays them out in one grid
 * when the sheet is written. Both ways of adding end in the same kind of cell, so thinning and
 * writing need not know where a picture came from. Writing leaves the cells alone, while thinning
 * moves the kept ones to a new list and drops the rest.
 */
#include "headless/ContactSheet.h"

#include <cmath>

#include "runtime/draw/Cairo.h"
#include "runtime/draw/Lettering.h"
#include "runtime/draw/Picture.h"

namespace fizzwick {
namespace {

constexpr int GAP = 6;
constexpr int CAPTION = 22;
constexpr Color PAPER = 0xFFF6E0;
constexpr Color GROUND = 0xBFE0E6;

}  // namespace

void ContactSheet::add(const DisplayObject& source, const Rect& region, double scale, std::string caption) {
    const PicturePtr picture = Picture::capture(source, region, scale, GROUND);
    Image image(static_cast<int>(picture->width()), static_cast<int>(picture->height()));
    picture->paint(image.context().get());
    cells_.push_back({std::move(image), std::move(caption)});
}

void ContactSheet::add(const Image& frame, int width, std::string caption) {
    const double scale = static_cast<double>(width) / frame.width();
    Image image(width, static_cast<int>(frame.height() * scale));
    const Context cr = image.context();
    cairo_scale(cr.get(), scale, scale);
    cairo_set_source_surface(cr.get(), frame.surface(), 0, 0);
    cairo_paint(cr.get());
    cells_.push_back({std::move(image), std::move(caption)});
}

void ContactSheet::thinTo(int count) {
    // The spacing below divides by `count - 1`, so a count under 2 leaves the sheet as it is.
    if (size() <= count || count < 2) return;
    std::vector<Cell> kept;
    const int spare = size() - count;
    for (int i = 0; i < count; ++i) {
        const double left = 1 - static_cast<double>(i) / (count - 1);
        // Goes from 0 at the first cell to `spare` at the last, so both ends are kept. It never
        // falls, so no cell is moved out twice. Thinning 19 cells to 5 keeps 0, 6, 11, 15 and 18.
        const double skipped = spare * (1 - left * (left + 0.25) / 1.25);
        kept.push_back(std::move(cells_[i + static_cast<int>(skipped)]));
    }
    cells_ = std::move(kept);
}

void ContactSheet::writePng(const std::filesystem::path& file, int columns) const {
    // Starting from 1 keeps the division below valid for a sheet without cells.
    int width = 1;
    int height = 1;
    for (const Cell& cell : cells_) {
        width = std::max(width, cell.image.width());
        height = std::max(height, cell.image.height());
    }
    // Solves columns * width = rows * height, leaving gaps and captions out: 12 cells of 200 by
    // 300 give the root of 18, rounded up to 5 columns, and so 3 rows.
    if (columns <= 0) columns = static_cast<int>(std::ceil(std::sqrt(1.0 * size() * height / width)));
    columns = std::clamp(columns, 1, std::max(size(), 1));
    const int rows = (size() + columns - 1) / columns;

    const Image sheet(columns * (width + GAP) + GAP, rows * (height + CAPTION) + GAP);
    const Context cr = sheet.context();
    setColor(cr.get(), PAPER);
    cairo_paint(cr.get());
    for (int i = 0; i < size(); ++i) {
        const Cell& cell = cells_[i];
        const int row = i / columns;
        const int margin = (width - cell.image.width()) / 2;
        const SavedState saved(cr.get());
        cairo_translate(cr.get(), GAP + i % columns * (width + GAP), GAP + row * (height + CAPTION));
        // A smaller picture is centred and stands on the bottom of its cell, next to its caption.
        cairo_set_source_surface(cr.get(), cell.image.surface(), margin, height - cell.image.height());
        cairo_paint(cr.get());
        cairo_translate(cr.get(), width / 2.0, height + CAPTION / 2.0);
        Lettering(cell.caption, {.size = 15, .width = 1.0 * width, .fit = true}).paint(cr.get());
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    sheet.writePng(file);
}

}  // namespace fizzwick
