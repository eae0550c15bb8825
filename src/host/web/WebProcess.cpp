#include "host/web/WebProcess.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace fizzwick {
namespace {

/// Moves a descriptor clear of the numbers that the child is to find its own under.
int clearOfChildNumbers(int descriptor) {
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, web::FRAME_FD + 1);
    close(descriptor);
    return moved;
}

}  // namespace

WebProcess::WebProcess(const std::filesystem::path& program, double zoom) {
    broken_ = !shareFrame() || !spawn(program, zoom);
}

WebProcess::~WebProcess() {
    if (pid_ > 0) {
        kill(-pid_, SIGKILL);  // The whole group: the engine has processes of its own.
        waitpid(pid_, nullptr, 0);
    }
    if (frame_ != nullptr) munmap(frame_, web::FRAME_BYTES);
    if (frameFile_ >= 0) close(frameFile_);
    if (socket_ >= 0) close(socket_);
}

bool WebProcess::shareFrame() {
    frameFile_ = clearOfChildNumbers(memfd_create("web-frame", MFD_CLOEXEC));
    if (frameFile_ < 0 || ftruncate(frameFile_, web::FRAME_BYTES) != 0) return false;
    void* mapped = mmap(nullptr, web::FRAME_BYTES, PROT_READ, MAP_SHARED, frameFile_, 0);
    if (mapped != MAP_FAILED) frame_ = mapped;
    return frame_ != nullptr;
}

bool WebProcess::spawn(const std::filesystem::path& program, double zoom) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) return false;
    socket_ = ends[0];
    fcntl(socket_, F_SETFL, O_NONBLOCK);
    socklen_t size = sizeof room_;
    if (getsockopt(socket_, SOL_SOCKET, SO_SNDBUF, &room_, &size) != 0) room_ = 0;
    const int childEnd = clearOfChildNumbers(ends[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, childEnd, web::SOCKET_FD);
    posix_spawn_file_actions_adddup2(&actions, frameFile_, web::FRAME_FD);
    posix_spawn_file_actions_addclosefrom_np(&actions, web::FRAME_FD + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    std::string path = program.string();
    std::string zoomPercent = std::to_string(static_cast<int>(zoom * 100));
    const std::array<char*, 3> arguments{path.data(), zoomPercent.data(), nullptr};
    if (posix_spawn(&pid_, path.c_str(), &actions, &attributes, arguments.data(), environ) != 0) pid_ = 0;

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(childEnd);
    return pid_ > 0;
}

void WebProcess::send(const web::Header& header, const std::string& text) {
    if (header.verb == web::Verb::Move && isBehind()) return;
    broken_ = broken_ || !web::sendMessage(socket_, header, text);
}

// A few seconds of moves over a page that is busy would fill the socket, and then the next load or tap would
// not fit. Moves are stale by the time the program reads them, so they stop while it is half a socket behind.
bool WebProcess::isBehind() const {
    int unread = 0;
    return ioctl(socket_, SIOCOUTQ, &unread) != 0 || unread > room_ / 2;
}

bool WebProcess::receive(web::Message& message) {
    if (broken_) return false;
    const web::Receipt receipt = web::receiveMessage(socket_, message);
    broken_ = receipt == web::Receipt::Closed;
    return receipt == web::Receipt::Message;
}

}  // namespace fizzwick
