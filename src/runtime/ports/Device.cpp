/*
 * Maps device names to platforms, and builds for each platform the system strings by which
 * DeviceFacts later recognises it.
 */
#include "runtime/ports/Device.h"

namespace fizzwick {

const std::map<std::string, Platform>& platformsByName() {
    static const std::map<std::string, Platform> byName{{"desktop", Platform::Desktop},
                                                        {"ios", Platform::Ios},
                                                        {"android", Platform::Android},
                                                        {"windows", Platform::Windows}};
    return byName;
}

DeviceFacts DeviceFacts::of(Platform platform, int screenWidth, int screenHeight) {
    // Only the two system strings differ by platform; the descriptor is the same for all.
    const auto facts = [&](const char* os, const char* manufacturer) {
        return DeviceFacts{platform,
                           os,
                           manufacturer,
                           screenWidth,
                           screenHeight,
                           R"(<application xmlns="urn:vorlux:application/1.0"><id>quarn</id>)"
                           "<key>aps-environment</key><string>production</string></application>"};
    };
    switch (platform) {
        case Platform::Ios: return facts("iPhone OS", "Vorlux iOS");
        // Android and the desktop both give Linux as their system, so only the manufacturer tells
        // them apart. Changing these strings changes what isIos, isAndroid and isWindows answer.
        case Platform::Android: return facts("Linux", "Android Linux");
        case Platform::Windows: return facts("Windows", "Vorlux Windows");
        // Leaves the switch for the return below, which therefore serves as the fallback too.
        case Platform::Desktop: break;
    }
    return facts("Linux", "Vorlux Linux");
}

}  // namespace fizzwick
