#pragma once

namespace fizzwick {

class Clip;
class Main;

/// Makes a clip with the labels FRAME_ON and FRAME_OFF the player's sound switch: it shows the setting, and a
/// tap changes it.
void makeSoundSwitch(Clip& button, Main& main);

}  // namespace fizzwick
