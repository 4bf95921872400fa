// Animation components and curves read from a scene file: the controller asset is parsed once and
// shared, and the animators play it.

#include "platform/anim/anim.h"
#include "scene_file_fixture.h"

namespace lt::test {

/// A component with curve fields, as game components have.
class CurveHolder : public Component {
    LT_REFLECT(CurveHolder);

public:
    AnimationCurve flat, shaped;
};

LT_REGISTER_COMPONENT(CurveHolder, Component) {
    field("flat", &CurveHolder::flat);
    field("shaped", &CurveHolder::shaped);
}

namespace {

class AnimSceneFile : public SceneFileTest {};

TEST_F(AnimSceneFile, AnimatorsShareTheControllerFileAndPlayIt) {
    Load("anim/characters.json");
    auto& left = Find<Animator>("Left");
    auto& right = Find<Animator>("Right");
    ASSERT_NE(left.controller(), nullptr);
    EXPECT_EQ(left.controller(), right.controller());
    EXPECT_EQ(left.controller()->name, "Nodder");
    EXPECT_FLOAT_EQ(left.speed(), 2);
    EXPECT_TRUE(left.GetCurrentAnimatorStateInfo(0).IsName("Still"));

    left.SetTrigger("Go");
    right.SetTrigger("Go");
    StepFrames(25);  // 0.5 s: the left one (speed 2) has reached a whole nod, the right one half
    EXPECT_TRUE(left.GetCurrentAnimatorStateInfo(0).IsName("Nod"));
    const float leftNod = Find("Left/Head").transform().localEulerAngles().x;
    const float rightNod = Find("Right/Head").transform().localEulerAngles().x;
    EXPECT_NEAR(rightNod, 40, 1);
    EXPECT_LT(std::abs(leftNod < 180 ? leftNod : leftNod - 360), 2);
}

TEST_F(AnimSceneFile, CurvesReadAsKeyListsOrWithWrapModes) {
    Load("anim/characters.json");
    const auto& curves = Find<CurveHolder>("Curves");
    ASSERT_EQ(curves.flat.length(), 2);
    EXPECT_FLOAT_EQ(curves.flat.Evaluate(0.5f), 5);  // flat ends: symmetric about the middle
    EXPECT_FLOAT_EQ(curves.shaped.keys()[0].outTangent, 2);
    EXPECT_EQ(curves.shaped.postWrapMode, CurveWrap::PingPong);
    EXPECT_FLOAT_EQ(curves.shaped.Evaluate(1.75f), curves.shaped.Evaluate(0.25f));
}

TEST_F(AnimSceneFile, ABrokenControllerFileStopsTheLoadNamingTheFile) {
    EXPECT_THROW(
        {
            try {
                PrepareScene("anim/bad_controller_scene.json");
            } catch (const DataError& error) {
                EXPECT_NE(std::string(error.what()).find("Walker"), std::string::npos) << error.what();
                EXPECT_NE(std::string(error.what()).find("anim/broken_controller.json"), std::string::npos) << error.what();
                EXPECT_NE(std::string(error.what()).find("Wlk"), std::string::npos) << error.what();
                throw;
            }
        },
        DataError);
}

}  // namespace
}  // namespace lt::test
