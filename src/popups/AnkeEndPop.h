#pragma once

#include "popups/NoticePop.h"

namespace fizzwick {

/// Thanks the player after the questionnaire or the review prompt.
class AnkeEndPop final : public NoticePop {
public:
    AnkeEndPop(Main& application, PopUpHost& host) : NoticePop(application, host, "AnkeEndPop") {}
};

}  // namespace fizzwick
