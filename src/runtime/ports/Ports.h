#pragma once

#include "runtime/ports/Audio.h"
#include "runtime/ports/Clock.h"
#include "runtime/ports/Device.h"
#include "runtime/ports/Extensions.h"
#include "runtime/ports/Http.h"
#include "runtime/ports/RemoteNotifications.h"
#include "runtime/ports/WebViews.h"

namespace fizzwick {

/// Everything through which the game reaches the world. The host owns them, and they outlive the runtime.
struct Ports {
    Clock& clock;
    Audio& audio;
    Http& http;
    Device& device;
    WebViews& webViews;
    Extensions& extensions;
    RemoteNotifications& notifications;
};

}  // namespace fizzwick
