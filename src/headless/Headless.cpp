/*
 * Builds a whole runtime on silent and scripted ports and lets the caller drive it by hand. A port
 * given in the options takes the place of the member that would serve otherwise. Time moves only
 * in `tick`, and the renderer is made when first asked for.
 */
#include "headless/Headless.h"

#include <cstdlib>
#include <stdexcept>

#include "runtime/assets/Library.h"

namespace fizzwick {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fizzwick-XXXXXX").string();
    // `mkdtemp` writes the name it chose over the Xs, so `pattern` is the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Without the error code, a file that cannot be deleted would throw out of the destructor and
    // end the program.
    std::filesystem::remove_all(path_, ignored);
}

// Members are built in the order of their declaration, so `freshDataDir_` already exists, empty,
// when the runtime's arguments fill it.
Headless::Headless(const HeadlessOptions& options)
    : screen_(ScreenShare::of(options.width, options.height, options.settings)),
      audio(clock, findAssets() / "sounds"),
      device(DeviceFacts::of(options.platform, options.width, screen_.gameHeight)),
      runtime({clock, options.audio != nullptr ? *options.audio : audio,
               options.http != nullptr ? *options.http : http, device,
               options.webViews != nullptr ? *options.webViews : webViews,
               options.extensions != nullptr ? *options.extensions : native, native.push},
              options.library != nullptr ? *options.library : gameLibrary(),
              {options.dataDir.empty() ? freshDataDir_.emplace().path() : options.dataDir, options.settings,
               options.seed}) {}

void Headless::tick(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves before the poll, so whatever falls due within this step is seen in it.
        clock.advance(1000.0 / Runtime::DEFAULT_TICK_RATE);
        runtime.poll();
        if (runtime.tickRate() > 0) runtime.tick();
    }
}

void Headless::tap(Point position) {
    runtime.pointer.press(position);
    runtime.pointer.release(position);
}

Renderer& Headless::renderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>(screen_.view);
    return *renderer_;
}

const Image& Headless::draw() {
    renderer().draw(runtime.stage());
    return renderer().frame();
}

}  // namespace fizzwick
