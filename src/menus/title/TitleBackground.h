#pragma once

namespace fizzwick {

class Clip;
class Main;

/// The comic strip that scrolls up behind the title without end: two of five pictures, chosen by chance, and
/// the same two again.
class TitleBackground final {
public:
    TitleBackground(Clip& haikei, const Main& main);

    void scroll(int pixels);

private:
    Clip& haikei_;
    double top_;
    double period_;  ///< The height of two pictures.
};

}  // namespace fizzwick
