#include <gmock/gmock.h>

#include "runtime/core/Files.h"

namespace fizzwick {
namespace {

using namespace std::string_literals;

TEST(TextFile, IsUtf8UpToItsFirstByteThatCannotBe) {
    struct Case {
        std::string bytes;
        std::size_t length;
    };
    for (const auto& [bytes, length] : std::vector<Case>{
             {"ok 雨伞 \xF0\x9F\x8C\x82\n", 15},
             {"ab\xC4\xE3", 2},        // GBK
             {"\xFF\xFE*\0"s, 0},      // UTF-16, marked
             {"a\0b\0"s, 1},           // UTF-16, unmarked: a NUL ends the text
             {"a\x80", 1},             // a continuation with nothing before it
             {"\xC0\xAF", 0},          // an overlong slash
             {"\xED\xA0\x80", 0},      // half of a UTF-16 pair
             {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
             {"a\xE9\x9B", 1},         // cut off at the end
         }) {
        EXPECT_EQ(utf8TextLength(bytes), length) << testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace fizzwick
