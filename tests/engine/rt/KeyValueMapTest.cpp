#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rt/KeyValueMap.h"

namespace engine {
namespace {

std::vector<std::string> Keys(const KeyValueMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(KeyValueMapTest, KeepsInsertionOrderThroughUpdatesAndRemovals) {
    KeyValueMap<std::string, int> map;
    map.Set("gold", 1);
    map.Set("gem", 2);
    map.Set("key", 3);
    map.Set("gold", 10);  // an update keeps the key where it was
    map["ticket"] += 4;   // a new key goes to the end with a default value first
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"gold", "gem", "key", "ticket"}));
    EXPECT_EQ(map.Get("gold"), 10);
    EXPECT_EQ(map.Get("ticket"), 4);

    EXPECT_TRUE(map.Remove("gem"));
    EXPECT_FALSE(map.Remove("gem"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"gold", "key", "ticket"}));
    EXPECT_FALSE(map.Contains("gem"));
    EXPECT_EQ(map.Get("gem", -1), -1);
    EXPECT_EQ(map.Find("gem"), nullptr);
    EXPECT_EQ(map.size(), 3u);
}

}  // namespace
}  // namespace engine
