/*
 * Feeds finger moves to PointerAxis and checks what a Behaviour reads from it in its per-frame
 * step. Moves gather until a tick samples them, and the sample then holds for that frame.
 */
#include <gtest/gtest.h>

#include "engine/input/PointerAxis.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"

namespace engine {
namespace {

// Notes "Mouse X" as each frame's per-frame step sees it.
class AxisReader : public Behaviour {
public:
    std::vector<float> seen;

protected:
    void Update() override { seen.push_back(PointerAxis::GetAxis("Mouse X")); }
};

TEST(PointerAxisTest, MouseXIsTheMoveSinceTheLastSampleTimesTheSensitivity) {
    testkit::Harness h;
    auto* reader = SceneObject::Create("reader")->AddComponent<AxisReader>();
    PointerAxis::Current().MoveBy(30.0f);
    PointerAxis::Current().MoveBy(-10.0f);  // moves between two samples add up
    // The moves 30 and -10 make one sample of 20. The next tick has no new move and must read 0,
    // which shows that sampling uses the sum up.
    h.Tick();
    h.Tick();  // still finger
    PointerAxis::Current().MoveBy(-5.0f);
    h.Tick();
    ASSERT_EQ(reader->seen.size(), 3u);
    EXPECT_FLOAT_EQ(reader->seen[0], 20.0f * PointerAxis::kSensitivity);
    EXPECT_FLOAT_EQ(reader->seen[1], 0.0f);
    // Written as a plain number to pin the sensitivity itself: a move of -5 gives -0.5, so the
    // factor is 0.1.
    EXPECT_FLOAT_EQ(reader->seen[2], -0.5f);
}

TEST(PointerAxisTest, OtherAxesReadZeroWithOneWarning) {
    testkit::Harness h;
    PointerAxis::Current().MoveBy(30.0f);
    h.Tick();
    EXPECT_EQ(PointerAxis::GetAxis("Mouse Y"), 0.0f);
    EXPECT_EQ(PointerAxis::GetAxis("Mouse Y"), 0.0f);
    int warnings = 0;
    for (const LogLine& line : Log::Captured()) {
        if (line.message.find("\"Mouse Y\"") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace engine
