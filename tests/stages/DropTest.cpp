#include <gmock/gmock.h>

#include <stdexcept>

#include "framework/data/Pro.h"
#include "headless/Headless.h"
#include "quarnstage/Drop.h"
#include "runtime/display/Container.h"

namespace fizzwick {
namespace {

// A stage that asks for an item under a name the table lacks would wait for a drop that never comes; it is
// told so at the first drop instead.
TEST(Drop, NamesAnItemThatTheTableLacks) {
    Pro items(gameLibrary());
    items._init();
    Container stage;
    const Drop drop{"AME", {}, stage, items};
    EXPECT_TRUE(drop.is("AME"));
    EXPECT_FALSE(drop.is("KASA_YELLOW"));
    EXPECT_THAT([&] { (void)drop.is("AMEE"); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("the item table lacks AMEE")));
}

}  // namespace
}  // namespace fizzwick
