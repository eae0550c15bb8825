#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "host/web/WebProtocol.h"

namespace fizzwick {

/// The running web-view program, with the socket and the memory that it shares with us. Destroying this ends
/// it.
class WebProcess final {
public:
    /// `zoom` is the number of frame pixels to one stage pixel.
    WebProcess(const std::filesystem::path& program, double zoom);
    ~WebProcess();
    WebProcess(const WebProcess&) = delete;
    WebProcess& operator=(const WebProcess&) = delete;

    /// It did not start, or has gone, or has stopped listening.
    bool broken() const { return broken_; }
    void send(const web::Header& header, const std::string& text = {});
    /// False when nothing is waiting.
    bool receive(web::Message& message);
    const unsigned char* frame() const { return static_cast<const unsigned char*>(frame_); }

private:
    bool shareFrame();
    bool spawn(const std::filesystem::path& program, double zoom);
    bool isBehind() const;

    pid_t pid_ = 0;
    int socket_ = -1;
    int room_ = 0;  ///< In the socket's queue, in bytes.
    int frameFile_ = -1;
    void* frame_ = nullptr;
    bool broken_ = true;
};

}  // namespace fizzwick
