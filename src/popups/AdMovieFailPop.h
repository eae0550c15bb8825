#pragma once

#include "popups/NoticePop.h"

namespace fizzwick {

/// Says that no reward video can be played just now.
class AdMovieFailPop final : public NoticePop {
public:
    AdMovieFailPop(Main& application, PopUpHost& host) : NoticePop(application, host, "AdMovieFailPop") {}
};

}  // namespace fizzwick
