#pragma once

#include <filesystem>

namespace fizzwick {

/// Keeps other copies of the game out of a data folder. The lock is on the folder itself, so it writes
/// nothing, and the system lifts it however the process ends.
class DataLock final {
public:
    /// Makes the folder if need be. Throws if that fails or another copy has it.
    explicit DataLock(const std::filesystem::path& folder);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace fizzwick
