// The example in content/README.md loads as documented, with stand-ins for the game's types.

#include "data_fixture.h"

namespace lt::test {
namespace {

// Loads one example scene through the registry and checks that its references, asset and callback
// work. Registration ties the underscore keys of the scene file to plain members, so that loading
// can fill the components and callbacks can call a method by name. The test then follows the links
// from the gate object to its door, report and next segment, fires the relay's callback, and looks
// at what that changed.
struct LifeReport {
    std::string title;
    std::vector<std::string> lines;
};

class Segment : public Component {
public:
    int index = 0;
    Color tint;
};

class SectionLoader : public Component {
public:
    void OpenGate() { opened = true; }
    Ref<Segment> nextSegment;
    Ref<Transform> gateTransform, portPoint;
    Asset<LifeReport> lifeReport;
    bool opened = false;
};

class TriggerRelay : public Component {
public:
    DesignerCallback onEnter;
};

class Breakable : public Component {
public:
    int hits = 0;
    Ref<GameObject> lid;
};

LT_REGISTER_RECORD(LifeReport) {
    field("title", &LifeReport::title);
    field("lines", &LifeReport::lines);
}
LT_REGISTER_COMPONENT(Segment, Component) {
    field("_index", &Segment::index);
    field("_tint", &Segment::tint);
}
LT_REGISTER_COMPONENT(SectionLoader, Component) {
    field("_nextSegment", &SectionLoader::nextSegment);
    field("_gateTransform", &SectionLoader::gateTransform);
    field("_portPoint", &SectionLoader::portPoint);
    field("_lifeReport", &SectionLoader::lifeReport);
    // Registered beside the fields so that a callback in a scene file can name it.
    method("OpenGate", &SectionLoader::OpenGate);
}
LT_REGISTER_COMPONENT(TriggerRelay, Component) { field("_onEnter", &TriggerRelay::onEnter); }
LT_REGISTER_COMPONENT(Breakable, Component) {
    field("_hits", &Breakable::hits);
    field("_lid", &Breakable::lid);
}

using ContentExampleTest = DataTest;

TEST_F(ContentExampleTest, TheDocumentedSceneLoadsAndItsCallbackRuns) {
    // Replaces the fixture folder that the DataTest constructor set; the next test's constructor
    // sets it again.
    Content().SetRoot(CONTENT_DIR);
    Load("examples/gate_scene.json");
    GameObject& gate = Find("Gate_A");
    SectionLoader& loader = *gate.GetComponent<SectionLoader>();
    EXPECT_EQ(loader.gateTransform.Get(), gate.transform().Find("Door"));
    EXPECT_EQ(loader.lifeReport->title, "School");
    EXPECT_EQ(loader.nextSegment->index, 2);
    EXPECT_EQ(loader.nextSegment->tint, Color(1, 0.8f, 0, 1));

    GameObject& lamp = gate.transform().Find("Lamp")->gameObject();
    // One call list does both things checked below: it runs OpenGate and leaves the lamp switched
    // off.
    gate.GetComponent<TriggerRelay>()->onEnter.Invoke();
    EXPECT_TRUE(loader.opened);
    EXPECT_FALSE(lamp.activeSelf());

    GameObject& left = Find("Crate_Left");
    GameObject& right = Find("Crate_Right");
    EXPECT_EQ(left.GetComponent<Breakable>()->hits, 1);
    EXPECT_EQ(right.GetComponent<Breakable>()->hits, 3);
    // The reference must lead to the right crate's own lid, not to a lid elsewhere in the scene.
    EXPECT_EQ(right.GetComponent<Breakable>()->lid.Get(), &right.transform().Find("Lid")->gameObject());
    EXPECT_FALSE(right.GetComponent<Breakable>()->lid->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace lt::test
