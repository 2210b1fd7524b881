#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

TEST(LogTest, CountsErrorsAndWarningsSinceTheContextStarted) {
    Log::SetEcho(false);
    {
        Runtime rt;
        EXPECT_EQ(Log::ErrorCount(), 0);
        Log::Error("first");
        Log::Warning("careful");
        Log::Info("fine");
        Log::Once(LogLevel::Error, "once");
        Log::Once(LogLevel::Error, "once");  // not logged again, not counted again
        Log::ClearCapture();                // the capture goes; the counts stay
        EXPECT_EQ(Log::ErrorCount(), 2);
        EXPECT_EQ(Log::WarningCount(), 1);
    }
    Runtime next;
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_EQ(Log::WarningCount(), 0);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
