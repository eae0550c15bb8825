#pragma once

#include "popups/NoticePop.h"

namespace fizzwick {

/// Asks the player to follow the makers.
class FollowmePop final : public NoticePop {
public:
    FollowmePop(Main& application, PopUpHost& host) : NoticePop(application, host, "FollowmePop") {}
};

}  // namespace fizzwick
