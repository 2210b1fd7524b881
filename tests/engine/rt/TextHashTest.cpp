#include <gtest/gtest.h>

#include "engine/rt/TextHash.h"

namespace engine {
namespace {

TEST(TextHashTest, MatchesTheFnv1aReferenceValues) {
    EXPECT_EQ(Fnv1a32(""), 0x811c9dc5u);
    EXPECT_EQ(Fnv1a32("a"), 0xe40c292cu);
    EXPECT_EQ(Fnv1a32("foobar"), 0xbf9cf968u);
    // Bytes above 0x7F hash as unsigned, whatever the signedness of char.
    EXPECT_EQ(Fnv1a32("\xC3\xA9"), (((2166136261u ^ 0xC3u) * 16777619u) ^ 0xA9u) * 16777619u);
}

}  // namespace
}  // namespace engine
