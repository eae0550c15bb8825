#include "runtime/core/DataLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace fizzwick {

DataLock::DataLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw std::system_error(error, "cannot use " + folder.string() + " as the data folder");

    // Some network file systems cannot lock a folder at all, which is no reason to refuse to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("another copy is already running on " + folder.string() +
                                 "; close it, or choose another folder with --data-dir");
    }
}

DataLock::~DataLock() {
    close(descriptor_);
}

}  // namespace fizzwick
