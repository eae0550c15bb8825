#pragma once

#include "game/popups/OutcomePop.h"

namespace fizzwick {

/// The hero has dodged the prank.
class ClearPop final : public OutcomePop {
public:
    ClearPop(Main& application, GameScene& host) : OutcomePop(application, host, "ClearPop") {}

    void _open() override;
};

}  // namespace fizzwick
