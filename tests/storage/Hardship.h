#pragma once

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <utility>

namespace fizzwick {

/// Write-protects a file or folder for a while. Root would ignore that, so it also gives up that privilege.
class WriteProtection final {
public:
    explicit WriteProtection(std::filesystem::path path) : path_(std::move(path)) {
        syscall(SYS_capget, &header_, held_.data());
        auto reduced = held_;
        reduced[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, reduced.data());
        permissions(path_, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    }
    ~WriteProtection() {
        permissions(path_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        syscall(SYS_capset, &header_, held_.data());
    }

private:
    std::filesystem::path path_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> held_{};
};

/// For a while, no file can be written beyond its first 1,000 bytes.
class FileSizeLimit final {
public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{1000, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// For a while, the disk is full once SQLite has made so many writes.
class FullDisk final {
public:
    explicit FullDisk(int writes) {
        writesLeft_ = writes;
        vfs_->xSetSystemCall(vfs_, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&write));
    }
    ~FullDisk() { vfs_->xSetSystemCall(vfs_, "pwrite64", nullptr); }

private:
    static ssize_t write(int file, const void* bytes, size_t size, off64_t offset) {
        if (writesLeft_-- > 0) return pwrite64(file, bytes, size, offset);
        errno = ENOSPC;
        return -1;
    }

    static inline int writesLeft_ = 0;
    sqlite3_vfs* vfs_ = sqlite3_vfs_find(nullptr);
};

}  // namespace fizzwick
