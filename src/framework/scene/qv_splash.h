#pragma once

#include "framework/scene/IFScene.h"
#include "runtime/Timer.h"

namespace fizzwick {

/// The maker's logo. It shows for a moment at launch, outside the scene controller, and then asks for the
/// title.
class qv_splash final : public IFScene {
public:
    qv_splash();

    void _start() override;
    void _remove() override;

private:
    Timer timer_;
};

}  // namespace fizzwick
