// Ease and loop settings as field kinds: read by name from a scene file and used by tweens.

#include "platform/tween/tween.h"
#include "scene_file_fixture.h"

namespace lt::test {

/// Rises one unit over a second when it starts, with the ease and loops its file gives.
class Bobber : public Component {
    LT_REFLECT(Bobber);

public:
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

protected:
    void Start() override { Tween::LocalMoveY(transform(), 1, 1).SetEase(ease).SetLoops(loops, loopType); }
};

LT_REGISTER_COMPONENT(Bobber, Component) {
    field("ease", &Bobber::ease);
    field("loops", &Bobber::loops);
    field("loopType", &Bobber::loopType);
}

namespace {

class TweenSceneFile : public SceneFileTest {};

TEST_F(TweenSceneFile, TweensRunWithTheEaseAndLoopsTheFileNames) {
    Load("tween/bobbers.json");
    EXPECT_EQ(Find<Bobber>("Yoyo").ease, Ease::InOutSine);
    EXPECT_EQ(Find<Bobber>("Yoyo").loopType, LoopType::Yoyo);

    StepFrames(26);  // half a second: the tween made in Start, in the first frame, runs from the second
    EXPECT_NEAR(Find("Linear").transform().localPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(Find("Yoyo").transform().localPosition().y, 0.5f, 1e-4f);  // in-out sine: halfway at half time
    StepFrames(25);
    EXPECT_FLOAT_EQ(Find("Linear").transform().localPosition().y, 1);
    EXPECT_NEAR(Find("Yoyo").transform().localPosition().y, 1, 1e-4f);
    StepFrames(50);
    EXPECT_FLOAT_EQ(Find("Linear").transform().localPosition().y, 1);
    EXPECT_FLOAT_EQ(Find("Yoyo").transform().localPosition().y, 0);  // back down on the second loop
}

TEST_F(TweenSceneFile, AnEaseMisspeltInAFileIsAnErrorNamingIt) {
    try {
        PrepareSceneFromText("tween/typo.json", R"({ "objects": [ { "name": "B", "components": [
                                                    { "type": "Bobber", "ease": "OutQaud" } ] } ] })",
                             "typo");
        FAIL() << "the scene loaded";
    } catch (const DataError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("Bobber.ease"), std::string::npos) << what;
        EXPECT_NE(what.find("OutQaud"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace lt::test
