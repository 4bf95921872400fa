// A list of CallbackAndWait steps read from a scene file and played in order with its waits.

#include "shell/callback_and_wait.h"
#include "shell_fixture.h"

namespace lifetrail::test {

// Plays its list on its first frame, as a cutscene does.
class StepListPlayer : public Component {
    LT_REFLECT(StepListPlayer);

protected:
    void Start() override { StartRoutine(CallbackAndWait::PlaySteps(_steps)); }

private:
    std::vector<CallbackAndWait> _steps;
};

LT_REGISTER_COMPONENT(StepListPlayer, Component) { field("_steps", &StepListPlayer::_steps); }

namespace {

class StepListTest : public ShellTest {};

TEST_F(StepListTest, FiresEachCallbackThenWaitsItsTime) {
    PreparedScene prepared = PrepareScene("scenes/steps.json");
    engine.SetActiveScene(*prepared.scene);
    Activate(prepared);
    Ref<GameObject> lamp = GameObject::Find("Lamp");
    engine.Step(kFrame);  // first frame: step one fires at once
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(GameObject::Find("Sign"), nullptr);
    Steps(4);
    EXPECT_EQ(GameObject::Find("Sign"), nullptr);
    engine.Step(kFrame);  // 0.5 s later
    EXPECT_NE(GameObject::Find("Sign"), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace lifetrail::test
