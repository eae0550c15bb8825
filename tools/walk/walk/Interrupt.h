#pragma once

namespace fizzwick::walk {

/// From now on Ctrl-C or a SIGTERM asks the walk to stop at its next tick instead of killing it, so that the
/// temporary save and the data folder's lock are cleared away as usual.
void stopOnSignals();
/// Whether a stop has been asked for.
bool interrupted();

}  // namespace fizzwick::walk
