/*
 * Reads and replaces whole files, and measures how much of a byte string is valid UTF-8 text. A
 * write goes to a draft beside the target, which reaches the disk before it is renamed over the
 * old file, so a crash leaves either the old content or the new. Failures come back as false or an
 * empty optional, and the caller must check for them.
 */
#include "runtime/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace fizzwick {
namespace {

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // A signal came before any byte was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // `write` may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename is durable only once its folder has reached the disk.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

/// The length of the UTF-8 sequence that begins at `at`, or 0 if none does.
std::size_t sequenceAt(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    const unsigned lead = byte(at);
    // A zero byte is valid UTF-8 but counts here as the end of text.
    if (lead < 0x80U) return lead == 0 ? 0 : 1;
    // The bounds of the second byte rule out overlong forms, surrogates and code points past U+10FFFF.
    unsigned low = 0x80U;
    unsigned high = 0xBFU;
    std::size_t length = 0;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        if (lead == 0xE0U) low = 0xA0U;
        if (lead == 0xEDU) high = 0x9FU;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        if (lead == 0xF0U) low = 0x90U;
        if (lead == 0xF4U) high = 0x8FU;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off at the end is refused before its second
    // byte is read.
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t next = at + 2; next < at + length; ++next) {
        if ((byte(next) & 0xC0U) != 0x80U) return 0;
    }
    return length;
}

}  // namespace

std::size_t utf8TextLength(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = sequenceAt(bytes, at);
        if (length == 0) break;
        at += length;
    }
    return at;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

std::string_view withoutTrailingSpace(std::string_view text) {
    // If all is space, `npos` + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream in(path, std::ios::binary);
    // Fails if the file did not open or has shrunk since it was measured. An empty file reads as
    // an empty string.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::string draft = path.string() + ".tmp";
    // A draft that a crash left, or a link put in its place, is replaced and never written through.
    ::unlink(draft.c_str());
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) return false;
    // Synced before the rename, or a crash could leave the new name on content that never reached
    // the disk.
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    // `close` stands first so that it runs even after a failed write; the rename runs only if all
    // before it succeeded.
    if (::close(file) != 0 || !written || ::rename(draft.c_str(), path.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

bool moveDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    syncFolder(to.parent_path());
    return true;
}

}  // namespace fizzwick
