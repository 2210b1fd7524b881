/*
 * Checks that each value put into the map is stored under the type it was passed with, by looking
 * it up and asking the variant which kind it holds.
 */
#include <gtest/gtest.h>

#include "engine/rt/VariantMap.h"

namespace engine {
namespace {

TEST(VariantMapTest, LiteralsKeepTheirKinds) {
    VariantMap params;
    params.Set("level", 3);
    // Too large for 32 bits, so storing it as an int32 would lose the value.
    params.Set("ticks", std::int64_t{637765920000000000});
    params.Set("ratio", 0.5f);
    params.Set("rate", 0.25);
    params.Set("won", true);
    params.Set("name", "Gold");  // a text literal must not turn into a bool
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(*params.Find("level")));
    EXPECT_EQ(std::get<std::int64_t>(*params.Find("ticks")), 637765920000000000);
    EXPECT_TRUE(std::holds_alternative<float>(*params.Find("ratio")));
    EXPECT_TRUE(std::holds_alternative<double>(*params.Find("rate")));
    EXPECT_TRUE(std::holds_alternative<bool>(*params.Find("won")));
    // std::get throws when the variant holds another kind, so this checks the kind and the value
    // together.
    EXPECT_EQ(std::get<std::string>(*params.Find("name")), "Gold");
}

}  // namespace
}  // namespace engine
