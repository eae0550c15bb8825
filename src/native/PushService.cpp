#include "native/PushService.h"

#include "runtime/Runtime.h"

namespace fizzwick {

bool PushService::supported() const {
    return runtime().facts().isIos() || !runtime().settings.pushToken.empty();
}

void PushService::subscribe() {
    phone_.post([this] {
        // The game expects the permission prompt to come and go, and sets its next resume aside for that.
        phone_.cover();
        phone_.uncover();
        const std::string& token = runtime().settings.pushToken;
        token.empty() ? statusChanged.emit("refused") : tokenReceived.emit(token);
    });
}

}  // namespace fizzwick
