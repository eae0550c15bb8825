#include "headless/Headless.h"

#include <cstdlib>
#include <stdexcept>

#include "runtime/assets/Library.h"

namespace fizzwick {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fizzwick-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Headless::Headless(const HeadlessOptions& options)
    : audio(clock, findAssets() / "sounds"),
      device(DeviceFacts::of(options.platform, options.width, options.height)),
      runtime({clock, audio, options.http != nullptr ? *options.http : http, device},
              options.library != nullptr ? *options.library : gameLibrary(),
              {options.dataDir.empty() ? freshDataDir_.emplace().path() : options.dataDir, options.settings,
               options.seed}) {}

void Headless::tick(int count) {
    for (int i = 0; i < count; ++i) {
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
    if (!renderer_) {
        const int width = device.facts().screenWidth;
        const int height = device.facts().screenHeight;
        renderer_ = std::make_unique<Renderer>(View::fit(View::visibleArea(width, height), width, height));
    }
    return *renderer_;
}

const Image& Headless::draw() {
    renderer().draw(runtime.stage());
    return renderer().frame();
}

}  // namespace fizzwick
