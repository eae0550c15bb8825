/*
 * Turns named library entries into a contact sheet and writes it as one PNG. Each of the three
 * entry points looks its entries up in the game library, puts them on the stage of a headless rig,
 * brings them to the wanted state, and hands region, scale and caption to the sheet. Values that
 * the request leaves unset are worked out here from the art's bounds and the number of cells.
 * Frames are reached by ticking forward, so a run has to take them in ascending order. An unknown
 * name throws, before any PNG is written.
 */
#include "Previews.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "headless/ContactSheet.h"
#include "headless/Headless.h"
#include "runtime/assets/ClipDef.h"
#include "runtime/display/Puppet.h"

namespace fizzwick {
namespace {

// In pixels, and shared out among the cells when no scale is asked for.
constexpr double SHEET_AREA = 1400 * 1200;
constexpr int FILM_CELLS = 12;

// The second argument lets a name such as `hero` be given without its folder. The answer is a
// reference into the library, not a copy.
const Library::Entry& entryNamed(const std::string& name) {
    const Library::Entry* entry = gameLibrary().find(name, "cast");
    if (entry == nullptr) throw std::runtime_error("there is no '" + name + "' (write it as folder/name)");
    return *entry;
}

// Keeps the order given and doesn't drop duplicates, so an entry matched by two patterns gets two
// cells.
std::vector<std::string> expanded(const std::vector<std::string>& names) {
    std::vector<std::string> all;
    for (const std::string& name : names) {
        if (!name.ends_with('*')) {
            all.push_back(name);
            continue;
        }
        const std::string prefix = name.substr(0, name.size() - 1);
        const std::size_t before = all.size();
        // A pattern may match from the start of the full name or from the start of its last part,
        // so `IMG_ICON_*` needs no folder. Without a slash, `rfind` gives npos, and adding 1 wraps
        // to 0, which takes the whole name.
        for (const Library::Entry* entry : gameLibrary().entries()) {
            if (entry->name.starts_with(prefix) ||
                entry->name.substr(entry->name.rfind('/') + 1).starts_with(prefix))
                all.push_back(entry->name);
        }
        // Tested for each pattern by itself, so one that matches nothing is reported even if
        // others found something.
        if (all.size() == before) throw std::runtime_error("nothing is called '" + name + "'");
    }
    return all;
}

Rect regionOf(const Preview& preview, const Rect& otherwise) {
    const auto& r = preview.region;
    return r.size() == 4 ? Rect{r[0], r[1], r[2], r[3]} : otherwise;
}

// The scale at which `count` cells like `region` fill a sheet.
double scaleOf(const Preview& preview, const Rect& region, std::size_t count) {
    // Twelve cells get 140000 pixels each, a side of about 374, so a region 400 wide is drawn at
    // 374 / 400 * 1.15, about 1.08. One cell 600 wide would come to 2.16 and is held to 2. The 1.0
    // keeps an empty region from dividing by zero.
    if (preview.scale > 0) return preview.scale;
    const double side = std::sqrt(SHEET_AREA / static_cast<double>(count));
    return std::min(2.0, side / std::max({region.width, region.height, 1.0}) * (count == 1 ? 1 : 1.15));
}

// A picture's first child is the box that it is cropped to.
Rect extentOf(const Clip& clip) {
    const bool isPicture =
        clip.definition() != nullptr && clip.definition()->name.find("/IMG_") != std::string::npos;
    return isPicture ? clip.childAt(0).bounds(clip) : clip.bounds().inflated(6);
}

// Most clips rest on frame 1 until their owner starts them.
Clip& started(Container& stage, const std::string& name) {
    auto& clip = stage.add<Clip>(name);
    clip.show();
    return clip;
}

// States are looked at one by one; anything else is played, past its stops, up to the frame.
void runTo(Headless& rig, Clip& clip, int frame, int& ticksRun) {
    // The eight ticks let what is inside the state move on after the jump. `ticksRun` plays no
    // part here.
    if (clip.definition()->startsStopped) {
        clip.gotoAndStop(frame);
        rig.tick(8);
        return;
    }
    // `ticksRun` carries over from call to call, so a later frame continues from the earlier one
    // and a lower one would not rewind. The jump after each tick moves the clip on by hand,
    // wrapping at its end: with 10 frames, frame 10 is reached after 9 ticks, and asking for 12
    // shows frame 2 of the second round.
    for (; ticksRun < frame - 1; ++ticksRun) {
        rig.tick();
        clip.gotoAndStop(
            ticksRun % clip.totalFrames() + 2 > clip.totalFrames() ? 1 : ticksRun % clip.totalFrames() + 2);
    }
}

}  // namespace

void show(const Preview& preview) {
    const auto names = expanded(preview.names);
    ContactSheet sheet;
    for (const std::string& name : names) {
        // A rig for each name, so nothing from one entry is on the stage of the next.
        Headless rig;
        const Library::Entry& entry = entryNamed(name);
        Clip* clip = nullptr;
        if (entry.kind == Library::Kind::Puppet) {
            auto& puppet = rig.runtime.stage().add<Puppet>(
                std::make_shared<Acting>(Acting{.puppet = gameLibrary().puppet(entry)}));
            puppet.act(1);
            clip = &puppet;
        } else {
            clip = &started(rig.runtime.stage(), entry.name);
            clip->stop();
            int ticksRun = 0;
            // Just the first of the frames counts here, and puppets ignore them.
            if (!preview.frames.empty()) runTo(rig, *clip, preview.frames.front(), ticksRun);
        }
        // Measured after the run, since the bounds depend on the frame reached.
        const Rect region = regionOf(preview, extentOf(*clip));
        sheet.add(*clip, region, scaleOf(preview, region, names.size()),
                  entry.name.substr(entry.name.rfind('/') + 1));
    }
    sheet.writePng(preview.output, preview.columns);
}

void film(const Preview& preview) {
    const Library::Entry& entry = entryNamed(preview.names.front());
    std::vector<int> frames = preview.frames;
    if (frames.empty()) {
        const auto def = gameLibrary().clip(entry);
        const int length = def->frames > 1 ? def->frames : 48;
        // A clip that starts stopped shows each of its states. Others get up to 12 frames spread
        // evenly and ending on the last: 30 frames give 2, 5, 7 and so on to 30. A clip of one
        // frame is followed for 48 ticks, at 4, 8, 12 and so on, for the sake of what moves inside
        // it.
        const int count = def->startsStopped ? def->frames : std::min(length, FILM_CELLS);
        for (int i = 1; i <= count; ++i) frames.push_back(def->startsStopped ? i : i * length / count);
    }
    // `runTo` can only go forward.
    std::ranges::sort(frames);

    // The first run only finds how much room the action takes.
    const auto run = [&](const std::function<void(Clip&, int)>& look) {
        // A new rig for each run, so the second starts from the beginning again, as the first did.
        Headless rig;
        Clip& clip = started(rig.runtime.stage(), entry.name);
        clip.stop();
        int ticksRun = 0;
        for (const int frame : frames) {
            runTo(rig, clip, frame, ticksRun);
            look(clip, frame);
        }
    };
    Rect room;
    run([&](Clip& clip, int /*frame*/) { room = room.united(clip.bounds()); });
    // One region for all cells keeps the clip's movement visible from cell to cell. The limit, x
    // from -700 to 2100 and y from -700 to 1060, stops a part that flies far off from shrinking
    // the rest.
    const Rect region = regionOf(preview, room.intersected({-700, -700, 2800, 1760}));
    ContactSheet sheet;
    run([&](Clip& clip, int frame) {
        sheet.add(clip, region, scaleOf(preview, region, frames.size()),
                  std::to_string(frame) + " " + clip.currentLabel());
    });
    sheet.writePng(preview.output, preview.columns);
}

void showPuppet(const Preview& preview) {
    const auto held = gameLibrary().puppet(entryNamed(preview.names.front()));
    const PuppetDef& def = *held;
    Headless rig;
    ContactSheet sheet;
    // Puts a puppet with this acting on the shared stage, lets it run for `ticks`, adds its cell
    // and takes it off again, so that puppets don't pile up there.
    const auto shoot = [&](const std::string& caption, Acting acting, int ticks = 0) {
        auto& puppet = rig.runtime.stage().add<Puppet>(std::make_shared<Acting>(std::move(acting)));
        puppet.act(1);
        rig.tick(ticks);
        const bool closeUp = preview.only == "faces";
        const Rect whole = puppet.bounds();
        // Faces get a square that starts 10 above the puppet's top. Other tables get a fixed 420
        // by 500, centred on the puppet across but not in height, so a jump or a crouch shows as
        // such.
        const Rect region = regionOf(preview, closeUp ? Rect{-140, whole.y - 10, 280, 280}
                                                      : Rect{whole.center().x - 210, -470, 420, 500});
        sheet.add(puppet, region,
                  preview.scale > 0      ? preview.scale
                  : preview.only.empty() ? 0.36
                  : closeUp              ? 0.75
                                         : 0.48,
                  caption);
        puppet.removeFromParent();
        rig.runtime.sweep();
    };
    // Goes through one table, unless `only` names another. Entries with an `@` in their name get
    // no cell.
    const auto each = [&](const char* table, const auto& entries, const auto& shootOne) {
        if (!preview.only.empty() && preview.only != table) return;
        for (const auto& entry : entries) {
            if (entry.first.find('@') == std::string::npos) shootOne(entry.first);
        }
    };
    each("poses", def.poses,
         [&](const std::string& name) { shoot(name, {.puppet = held, .pose = {name}, .cycle = {}}); });
    each("faces", def.faces, [&](const std::string& name) { shoot(name, {.puppet = held, .face = {name}}); });
    each("views", def.views, [&](const std::string& name) { shoot(name, {.puppet = held, .view = {name}}); });
    each("costumes", def.costumes,
         [&](const std::string& name) { shoot(name, {.puppet = held, .costumes = {{name}}}); });
    // A cycle asked for by itself is shown at four points: one of 24 ticks at 0, 6, 12 and 18.
    // Among all the tables it gets one cell, at its start.
    each("cycles", def.cycles, [&](const std::string& name) {
        const int phases = preview.only.empty() ? 1 : 4;
        for (int i = 0; i < phases; ++i)
            shoot(name, {.puppet = held, .cycle = {name}},
                  static_cast<int>(def.cycles.at(name)->ticks * i / phases));
    });
    sheet.writePng(preview.output, preview.columns);
}

}  // namespace fizzwick
