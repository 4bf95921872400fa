// The inspector's content, read from a stepped engine without a window.

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/data/reflect.h"
#include "platform/debug/inspector_model.h"

namespace lt::test {

class InspectedLamp : public Component {
public:
    bool on = true;
    float power = 1.5f;
    Ref<GameObject> target;
};
// Has no registration, so the inspector can show its name and enabled state but no field rows.
class Unlisted : public Component {};

// The rows appear in the order of these calls. Unit and doc become part of the row's text, as in
// "1.5 W  (light given)".
LT_REGISTER_COMPONENT(InspectedLamp, Component) {
    field("on", &InspectedLamp::on);
    field("power", &InspectedLamp::power).range(0, 5).unit("W").doc("light given");
    field("target", &InspectedLamp::target);
}

namespace {

class InspectorModelTest : public ::testing::Test {
protected:
    InspectorModelTest() { SetLogToStandardError(false); }
    ~InspectorModelTest() override { SetLogToStandardError(true); }

    /// Rows as "  name" indented by depth, scenes in brackets, inactive objects marked.
    std::vector<std::string> HierarchyText() const {
        std::vector<std::string> lines;
        for (const HierarchyRow& row : model.hierarchy()) {
            std::string line(static_cast<size_t>(row.depth) * 2, ' ');
            // A row without an object is a scene's heading. Scenes have depth 0 and root objects
            // depth 1, so C, under B under Root, has depth 3 and six spaces.
            if (const GameObject* object = row.object.Get())
                line += object->name() + (object->activeSelf() ? "" : " (off)") + (row.hasChildren ? " +" : "");
            else
                line += "[" + row.scene->name() + "]";
            lines.push_back(line);
        }
        return lines;
    }
    std::vector<std::string> ComponentText() const {
        std::vector<std::string> lines;
        for (const ComponentRow& row : model.components())
            lines.push_back(row.header ? row.label + (row.enabled ? "" : " (disabled)") : "  " + row.label + " = " + row.text);
        return lines;
    }

    Engine engine;
    // The hook adds its row on every Refresh. It counts in hookCalls, which is initialised after
    // the model, so a call made while the model is being constructed would be lost.
    InspectorModel model{[this](InspectorRows& rows) {
        ++hookCalls;
        rows.Add("Segment", "School");
    }};
    int hookCalls = 0;
};

TEST_F(InspectorModelTest, TheHierarchyListsEveryLoadedSceneDepthFirst) {
    GameObject& root = GameObject::Create("Root");
    GameObject::Create("A", &root.transform(), false);
    GameObject& b = GameObject::Create("B", &root.transform());
    GameObject::Create("C", &b.transform());
    GameObject::Create("Second");
    Scene& extra = engine.CreateScene("Extra");
    // New objects go into the active scene: those above landed in Untitled, X goes into Extra.
    engine.SetActiveScene(extra);
    GameObject::Create("X");
    // Created in Extra and then moved, so it must be listed under DontDestroyOnLoad only.
    DontDestroyOnLoad(GameObject::Create("Kept"));
    engine.Step(0.02f);

    model.Refresh(engine);
    EXPECT_EQ(HierarchyText(), (std::vector<std::string>{"[Untitled]", "  Root +", "    A (off)", "    B +", "      C",
                                                         "  Second", "[Extra]", "  X", "[DontDestroyOnLoad]", "  Kept"}));
}

TEST_F(InspectorModelTest, TheSelectionShowsItsComponentsAndTheirCurrentValues) {
    GameObject& target = GameObject::Create("Target");
    // The lamp is a child of the object it refers to, so destroying Target below takes the
    // selected lamp with it.
    GameObject& lampObject = GameObject::Create("Lamp", &target.transform());
    lampObject.transform().SetLocalPosition({1, 2, 3});
    InspectedLamp& lamp = lampObject.AddComponent<InspectedLamp>();
    lamp.target = &target;
    lampObject.AddComponent<Unlisted>().SetEnabled(false);
    engine.Step(0.02f);

    model.Select(&lampObject);
    model.Refresh(engine);
    EXPECT_EQ(ComponentText(), (std::vector<std::string>{"Transform", "  position = (1, 2, 3)", "  rotation = (0, 0, 0)",
                                                         "  scale = (1, 1, 1)", "InspectedLamp", "  on = true",
                                                         "  power = 1.5 W  (light given)", "  target = Target", "Unlisted (disabled)"}));

    lamp.power = 3;
    engine.Destroy(target);
    engine.Step(0.02f);
    // The selection is not cleared by hand: after the Step has carried out the destruction,
    // Refresh has to cope with a selected object that is gone and show no components.
    model.Refresh(engine);
    EXPECT_EQ(model.selected(), nullptr);  // destroyed with its parent
    EXPECT_TRUE(model.components().empty());
}

TEST_F(InspectorModelTest, ClockAndProgramRowsAreReadAfreshOnEveryRefresh) {
    Time::SetTimeScale(0.5f);
    // Scaled time is 3 x 0.02 x 0.5 = 0.03 s, while the frame count stays 3 whatever the scale.
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);
    model.Refresh(engine);
    // The second Refresh shows that rows are replaced: the hook has run twice, yet there is still
    // one program row.
    model.Refresh(engine);

    const InspectorRows& clock = model.clockRows();
    // Stops the test here if rows are missing, as the lines below index into the list.
    ASSERT_EQ(clock.size(), 4u);
    EXPECT_EQ(clock[0].label, "Time scale");
    EXPECT_EQ(clock[0].value, "0.5");
    EXPECT_EQ(clock[1].value, "0.03 s");  // three frames at half speed
    EXPECT_EQ(clock[2].value, "3");
    EXPECT_EQ(hookCalls, 2);
    ASSERT_EQ(model.programRows().size(), 1u);  // not piling up across refreshes
    EXPECT_EQ(model.programRows()[0].value, "School");
}

TEST(LogRingTest, KeepsTheLastLinesOldestFirst) {
    SetLogToStandardError(false);
    // The ring is not handed to the log calls; it collects what is logged while it exists, so it
    // has to be made before the first line.
    LogRing ring(3);
    Log("one");
    Log("two");
    LogError("three");
    // The fourth line exceeds the capacity of 3 and pushes out "one". Index 0 is then "two", and
    // "three" keeps its error level as it moves down.
    Log("four");
    SetLogToStandardError(true);
    ASSERT_EQ(ring.size(), 3u);
    EXPECT_EQ(ring[0].text, "two");
    EXPECT_EQ(ring[1].text, "three");
    EXPECT_EQ(ring[1].level, LogLevel::Error);
    EXPECT_EQ(ring[2].text, "four");
}

}  // namespace
}  // namespace lt::test
