#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Settings.h"
#include "runtime/StoredObject.h"
#include "runtime/Timer.h"
#include "runtime/core/Random.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Signal.h"
#include "runtime/display/Container.h"
#include "runtime/input/Pointer.h"
#include "runtime/ports/Ports.h"

namespace fizzwick {

class Clip;
class Library;

/// The world that the game lives in: the display tree, ticks, timers, input and the ports.
/// There is one at a time, reached through `runtime()`; the host drives it.
class Runtime final {
public:
    static constexpr int DEFAULT_TICK_RATE = 24;

    struct Options {
        std::filesystem::path dataDir;  ///< Private storage.
        Settings settings;
        std::uint64_t seed = 1;
    };

    Runtime(Ports ports, Library& library, Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // What the game uses.

    const Ports ports;
    Library& library;  ///< Its `root()` is the folder of the game's assets.
    const Settings settings;
    const std::filesystem::path dataDir;
    Random random;
    Pointer pointer;
    TimerQueue timers;
    Registry<Clip> classes;  ///< What a clip's `class` names. An unknown class gives a plain clip.

    Signal<> ticked;  ///< After the clips have advanced.
    Signal<> activated;
    Signal<> deactivated;
    Signal<> exiting;
    Signal<const std::string&> soundCue;
    Signal<const std::string&> silenceCue;
    /// A fault that the game lives through, such as a cue that found no target or callback, or a scene that
    /// failed to suspend or resume. Tools treat it as a failure.
    Signal<const std::string&> faulted;

    /// The root of the display tree, in stage coordinates.
    Container& stage() { return *stage_; }
    const DeviceFacts& facts() const { return ports.device.facts(); }
    StoredObject& storedObject(const std::string& name);

    int tickRate() const { return tickRate_; }
    /// 0 stops the ticks; timers and events still arrive.
    void setTickRate(int perSecond) { tickRate_ = perSecond; }
    void quit(int code) { exitCode_ = code; }

    // What the host calls.

    /// Advances every playing clip, then calls the tick listeners.
    void tick();
    /// The first half of a tick, for the clips below `root` alone: what lies over a suspended game plays so.
    void advance(const Container& root);
    /// Delivers due timers and the ports' events.
    void poll();
    void activate();
    void deactivate();
    void exit();
    std::optional<int> exitCode() const { return exitCode_; }

    // What the display tree uses.

    /// Counts ticks begun.
    std::uint64_t tickCount() const { return tickCount_; }
    /// Keeps a removed object alive until the current tick or event is over.
    void retire(std::shared_ptr<DisplayObject> object) { retired_.push_back(std::move(object)); }
    /// Destroys what was retired, now.
    void sweep();

    /// Spans one tick or event; the outermost one sweeps when it ends.
    class Turn final {
    public:
        Turn();
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
    };

private:
    std::map<std::string, StoredObject> storedObjects_;
    std::unique_ptr<Container> stage_;
    std::vector<std::shared_ptr<DisplayObject>> retired_;
    int turnDepth_ = 0;
    int tickRate_ = DEFAULT_TICK_RATE;
    std::uint64_t tickCount_ = 0;
    std::optional<int> exitCode_;
};

Runtime& runtime();

}  // namespace fizzwick
