#pragma once

#include <string>
#include <vector>

namespace fizzwick {

/// Loads everything in the folders given (all, if none) and prints each fault. Answers how many there were.
int checkAssets(const std::vector<std::string>& given);

}  // namespace fizzwick
