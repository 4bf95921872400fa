// Blend shapes: weights stay within 0..100 and bad indices change nothing.

#include <gtest/gtest.h>

#include "platform/anim/blend_shapes.h"
#include "platform/core/core.h"
#include "support/log_capture.h"

namespace lt {
namespace {

// One component with two named shapes takes in-range, too large, negative and not-a-number
// weights, then an index past the end, and the checks are on what it reads back, logs and reports
// as its version.
TEST(BlendShapesTest, WeightsAreClampedAndBadIndicesRefused) {
    Engine engine;
    auto& shapes = GameObject::Create("Face").AddComponent<BlendShapes>();
    shapes.SetShapeNames({"Smile", "Blink"});
    const int blink = shapes.GetBlendShapeIndex("Blink");
    ASSERT_EQ(blink, 1);
    struct Case {
        float set, read;
    };
    for (Case c : {Case{40, 40}, Case{150, 100}, Case{-5, 0}, Case{std::nanf(""), 0}}) {
        shapes.SetBlendShapeWeight(blink, c.set);
        EXPECT_FLOAT_EQ(shapes.GetBlendShapeWeight(blink), c.read) << c.set;
    }
    // Taken after the valid writes, so the comparison below shows that a refused write leaves the
    // version as it was.
    const uint64_t version = shapes.version();
    test::LogCapture log;
    shapes.SetBlendShapeWeight(2, 50);
    EXPECT_EQ(log.Count("anim: BlendShapes on 'Face': SetBlendShapeWeight: index 2 is out of range (2 shapes)"), 1);
    EXPECT_EQ(shapes.version(), version);
    EXPECT_EQ(shapes.GetBlendShapeWeight(0), 0);
    EXPECT_EQ(shapes.GetBlendShapeIndex("Frown"), -1);
}

}  // namespace
}  // namespace lt
