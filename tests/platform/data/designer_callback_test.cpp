// Designer callbacks: every argument kind, in order, through the registry.

#include "data_fixture.h"

namespace lt::test {
namespace {

using DesignerCallbackTest = DataTest;

TEST_F(DesignerCallbackTest, InvokesEveryCallInOrderAndSkipsDestroyedTargets) {
    Load("scenes/callbacks.json");
    Destroy(Find("Gone"));
    engine.Step(0.02f);
    DataTrace().clear();
    GameObject& lamp = Find("Lamp");

    Find("Button").GetComponent<Kinds>()->onUse.Invoke();

    EXPECT_EQ(DataTrace(), (std::vector<std::string>{
                               "R.Ping()", "R.SetFlag(true)", "R.SetCount(3)", "R.SetScale(0.500000)", "R.SetLabel(go)",
                               "R.SetTarget(Button)",
                               "R.Handle(fresh)",  // the failed call before it does not stop the list
                               "Quiet.Handle(used)",  // a disabled target still gets its call
                           }));
    EXPECT_FALSE(lamp.activeSelf());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "data: callback Receiver.Fail on 'R': missing object: Probe was destroyed");
}

TEST_F(DesignerCallbackTest, EachInvokeGetsAFreshEventRecord) {
    Load("scenes/callbacks.json");
    const DesignerCallback& onUse = Find("Button").GetComponent<Kinds>()->onUse;
    onUse.Invoke();
    DataTrace().clear();
    onUse.Invoke();
    EXPECT_EQ(std::count(DataTrace().begin(), DataTrace().end(), "R.Handle(fresh)"), 1);
}

}  // namespace
}  // namespace lt::test
