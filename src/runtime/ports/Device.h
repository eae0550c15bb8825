#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace fizzwick {

enum class Platform { Desktop, Ios, Android, Windows };

/// As `--device` spells them.
const std::map<std::string, Platform>& platformsByName();

struct DeviceFacts {
    Platform platform = Platform::Desktop;
    std::string os;
    std::string manufacturer;
    int screenWidth = 640;  ///< In pixels, at start.
    int screenHeight = 960;
    std::string appDescriptor;  ///< The packaging description, as XML.

    static DeviceFacts of(Platform platform, int screenWidth, int screenHeight);

    // The game tells platforms apart by what the system says of itself, as a phone would.
    bool isIos() const { return manufacturer.find("iOS") != std::string::npos; }
    bool isAndroid() const { return manufacturer.find("Android") != std::string::npos; }
    bool isWindows() const { return os.find("Windows") != std::string::npos; }
};

/// The machine round the game.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    virtual void setKeepAwake(bool awake) = 0;
    /// Opens an address in the browser or the store. Failure is silent.
    virtual void openUrl(const std::string& url) = 0;
    virtual std::uintmax_t freeBytes(const std::filesystem::path& folder) const = 0;
    /// A line for the debug output.
    virtual void trace(const std::string& line) = 0;
};

}  // namespace fizzwick
