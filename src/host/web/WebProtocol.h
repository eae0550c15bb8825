#pragma once

#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

// How the game and the program that runs its web views talk: packets over a socket, and one frame at a time
// in shared memory. Both are built together, so the packets need no portable form.

namespace fizzwick::web {

// The descriptors that the program is started with.
constexpr int SOCKET_FD = 3;
constexpr int FRAME_FD = 4;

constexpr int MAX_SIDE = 2400;  ///< Of a frame, in pixels.
constexpr std::size_t FRAME_BYTES = std::size_t{4} * MAX_SIDE * MAX_SIDE;
constexpr std::size_t MAX_TEXT = 64 * 1024;

enum class Verb {
    // From the game.
    Place,     ///< x, y: the size in stage pixels. value: whether it is on screen.
    LoadUrl,   ///< value: the load's number, which its events carry back.
    LoadHtml,  ///< The same.
    Stop,
    Close,
    Press,  ///< x, y: in stage pixels from the view's corner.
    Move,
    Release,
    Allow,  ///< value: the number of the question.
    Refuse,
    FrameTaken,

    // From the program.
    Alive,
    Moved,      ///< text: the new location.
    Completed,  ///< text: the title.
    Failed,
    MayNavigate,  ///< value: the number of the question. x: 1 if a tap led there. text: the location.
    Frame,        ///< x, y: the size in pixels. The memory is left alone until `FrameTaken`.
};

struct Header {
    Verb verb = Verb::Alive;
    int view = 0;
    int value = 0;
    int x = 0;
    int y = 0;
};

struct Message {
    Header header;
    std::string text;
};

/// False if the text is too long or the other side has gone. When the socket is full the program waits, since
/// a suspended game reads nothing; the game's end never waits, and fails instead.
inline bool sendMessage(int socket, const Header& header, const std::string& text = {}) {
    std::string packet(sizeof header, '\0');
    std::memcpy(packet.data(), &header, sizeof header);
    packet += text;
    return text.size() <= MAX_TEXT && send(socket, packet.data(), packet.size(), MSG_NOSIGNAL) >= 0;
}

enum class Receipt { Message, Nothing, Closed };

inline Receipt receiveMessage(int socket, Message& message) {
    const ssize_t size = recv(socket, nullptr, 0, MSG_DONTWAIT | MSG_PEEK | MSG_TRUNC);
    if (size < 0 && (errno == EAGAIN || errno == EINTR)) return Receipt::Nothing;
    if (size < static_cast<ssize_t>(sizeof(Header))) return Receipt::Closed;

    std::string packet(static_cast<std::size_t>(size), '\0');
    if (recv(socket, packet.data(), packet.size(), MSG_DONTWAIT) != size) return Receipt::Closed;
    std::memcpy(&message.header, packet.data(), sizeof(Header));
    message.text = packet.substr(sizeof(Header));
    return Receipt::Message;
}

}  // namespace fizzwick::web
