/*
 * Serves from a background thread while the object lives: the port is bound before the thread
 * starts, and the destructor stops the server before the thread is joined.
 */
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "host/Waiting.h"

namespace fizzwick {

/// Runs a server on a free loopback port.
class Listening final {
public:
    explicit Listening(httplib::Server& server)
        : host("127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))),
          server_(server),
          thread_([&server] { server.listen_after_bind(); }) {
        eventually([&] { return server.is_running(); });
    }
    ~Listening() { server_.stop(); }

    // Declared first because initialising it binds the port that thread_ then listens on.
    const std::string host;

private:
    httplib::Server& server_;
    std::jthread thread_;
};

}  // namespace fizzwick
