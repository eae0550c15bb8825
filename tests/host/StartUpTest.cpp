/*
 * Checks what is settled at start-up: command line, settings file, default folders, the lock on
 * the data folder, and the wrapping of fault messages. The settings tests write text to a file in
 * a temporary folder and read it back, so a fault carries a real path and line. The folder test
 * changes the environment, so it runs in a child process and answers through the error stream.
 */
#include <gmock/gmock.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "framework/util/Split.h"
#include "headless/Headless.h"
#include "host/Folders.h"
#include "host/Options.h"
#include "host/SettingsFile.h"
#include "host/Window.h"
#include "runtime/core/DataLock.h"
#include "runtime/core/Files.h"
#include "runtime/core/SourceError.h"

namespace fizzwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// parseOptions takes its arguments as main does, so the program's name goes in front.
Options parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "fizzwick");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, TakesEveryOption) {
    const Options options =
        parse({"--data-dir", "my saves", "--settings=a.yaml", "--size", "540x960", "--device", "ios"});
    EXPECT_EQ(options.dataDir, "my saves");
    EXPECT_EQ(options.settingsFile, "a.yaml");
    ASSERT_TRUE(options.size);
    EXPECT_EQ(options.size->width, 540);
    EXPECT_EQ(options.size->height, 960);
    EXPECT_EQ(options.platform, Platform::Ios);
    EXPECT_EQ(options.answer, "");
    EXPECT_THAT(parse({"--help"}).answer, HasSubstr("--size WxH"));
    EXPECT_EQ(parse({"--version"}).answer, "Fizzwick 1.4.0\n");
}

TEST(CommandLine, NamesTheOptionAtFault) {
    // 319x480 and 320x479 each miss the least size by one, and 480x320 is wide enough but too low.
    // 99999999999 does not fit in 32 bits and must be refused, not wrapped round to some smaller
    // width.
    for (const char* size : {"640", "640x", "0x0", "-640x960", "640x960x2", "9000x960", "99999999999x960",
                             "319x480", "320x479", "480x320"}) {
        EXPECT_THAT(
            [&] {
                parse({"--size", size});
            },
            ThrowsMessage<std::exception>(HasSubstr("--size")))
            << size;
    }
    EXPECT_EQ(parse({"--size", "320x480"}).size->height, 480);
    for (const std::string option : {"--device=toaster", "--data-dir", "--fly", "stray"}) {
        // The message must name the option without its value: '--device=toaster' is cut to
        // '--device', and an option without '=' stays whole because find gives npos.
        EXPECT_THAT([&] { parse({option.c_str()}); },
                    ThrowsMessage<std::exception>(HasSubstr(option.substr(0, option.find('=')))));
    }
    // As a script's unset variable gives them: not to be taken for the player's own folder and file.
    for (const char* option : {"--data-dir", "--settings"}) {
        EXPECT_THAT([&] { parse({option, ""}); }, ThrowsMessage<std::exception>(HasSubstr(option))) << option;
    }
}

class SettingsText : public testing::Test {
protected:
    Settings read(const std::string& text) {
        writeFileAtomically(file, text);
        return readSettings(file);
    }

    TempDir folder;
    std::filesystem::path file = folder.path() / "settings.yaml";
};

TEST_F(SettingsText, TheExampleChangesNothingUntilItsLinesAreSwitchedOn) {
    const std::string example = readFile("docs/settings.example.yaml").value_or("missing");
    EXPECT_EQ(read(example).contentServer, "");

    std::string switchedOn;
    for (const std::string& line : split(example, '\n')) {
        // A remark has a single space after its first character, as in '# Words'. '#houseAds:
        // true' and '#  url: a' are settings, the second an indented one. The length is tested
        // first, so the indexing stays inside the line.
        const bool isRemark = line.size() < 3 || (line[1] == ' ' && line[2] != ' ');
        // Dropping just the first character keeps the indentation that places a setting in the
        // block above it.
        if (!isRemark) switchedOn += line.substr(1) + '\n';
    }
    const Settings settings = read(switchedOn);
    EXPECT_EQ(settings.contentServer, "https://content.example.com");
    EXPECT_EQ(settings.adScript.appId, "114");
    EXPECT_EQ(settings.remoteParameters.at("ads_inter_count_step2"), "3");
    EXPECT_TRUE(settings.houseAds);
}

TEST_F(SettingsText, AFaultIsReportedWithFileAndLine) {
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"houseAds: true\ncontentSever: x\n", ":2: there is no setting 'contentSever'"},
             {"\n\nhouseAds: perhaps\n", ":3: 'houseAds' must be true or false"},
             {"pushServer: a\npushServer: b\n", ":2: 'pushServer' is given twice"},
             {"adScript:\n  url: a\n  sign: [secret]\n", ":3: 'sign' must be a text"},
             {"\nremoteParameters: 5\n", ":2: expected lines of the form 'name: value'"},
             {"- a list\n", ":1: expected lines of the form 'name: value'"},
             {"reviewUrl: a\npushServer: b: c\n", ":2: illegal map value"},
             {"reviewUrl: \"https://a\npushServer: b\n \n",
              ":2: illegal EOF in scalar: a quote is never closed"},
             {"---\npushServer: a\n---\npushServer: b\n",
              ":4: the settings are one document, and a second begins here"}}) {
        // Written outside the lambda, so that a failure to write cannot pass for the expected
        // fault.
        writeFileAtomically(file, text);
        EXPECT_THAT([this] { readSettings(file); }, ThrowsMessage<SourceError>(file.string() + message));
    }
    EXPECT_THROW(readSettings(folder.path() / "absent.yaml"), SourceError);
    EXPECT_THROW(readSettings(folder.path()), SourceError);
}

TEST(Folders, FollowTheXdgRules) {
    const auto check = [] {
        setenv("HOME", "/home/player", 1);
        // The XDG rules ignore a relative path, so the data folder falls back to .local/share
        // under HOME.
        setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
        setenv("XDG_CONFIG_HOME", "/config", 1);
        std::cerr << defaultDataDir().string() << ' ' << defaultSettingsFile().string();
        unsetenv("HOME");  // As under some service managers: then the account's own home is taken.
        std::cerr << ' ' << defaultDataDir().string();
        std::_Exit(0);
    };
    const std::string account = getpwuid(getuid())->pw_dir;
    EXPECT_EXIT(check(), testing::ExitedWithCode(0),
                "/home/player/.local/share/fizzwick /config/fizzwick/settings.yaml " + account +
                    "/.local/share/fizzwick");
}

TEST(Lock, AdmitsOneCopyAtATimeAndWritesNothing) {
    const TempDir home;
    const auto folder = home.path() / "not" / "yet";
    {
        const DataLock first(folder);
        // The added '.' spells the same folder differently, and the lock must still find it taken.
        EXPECT_THAT([&] { DataLock{folder / "."}; },
                    ThrowsMessage<std::exception>(HasSubstr("already running")));
        EXPECT_TRUE(is_empty(folder));
    }
    // The first lock ended with the block above, so the same folder can be taken again.
    EXPECT_NO_THROW(DataLock{folder});
    EXPECT_THAT([] { DataLock{"/dev/null/saves"}; },
                ThrowsMessage<std::exception>(HasSubstr("cannot use /dev/null/saves")));
}

TEST(FaultBox, BreaksAMessageIntoLinesAndALongPathAfterASlash) {
    // With a limit of 10, 'one two three' would take 13, so the line breaks after 'two', while
    // 'three four' fits exactly.
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {"no display", "no display"},
        {"one two three four", "one two\nthree four"},
        {"kept\n\nas   it was", "kept\n\nas it was"},
        {"on /aaaa/bbbb/cccc; close it", "on /aaaa/\nbbbb/cccc;\nclose it"},
        {"abcdefghijk", "abcdefghij\nk"},
        {"a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "a\u00e9\u00e9\u00e9\u00e9\n\u00e9\u00e9"},
    };
    // The limit counts bytes: 'a' and four accented letters of two bytes make 9, and a fifth would
    // make 11, so the break comes before it and no letter is split.
    for (const auto& [message, shown] : cases) EXPECT_EQ(faultLines(message, 10), shown) << message;
}

}  // namespace
}  // namespace fizzwick
