#pragma once

#include <string>
#include <vector>

namespace fizzwick {

/// Loads everything in the folders given (all, if none) and prints each fault. Answers how many there were.
int checkAssets(std::vector<std::string> folders);

}  // namespace fizzwick
