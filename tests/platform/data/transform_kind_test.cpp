// A transform type another module adds (as the UI adds its rect transform): introduced by its own
// key in files, filled through the registry, kept by Instantiate.

#include "data_fixture.h"

namespace lt::test {
namespace {

class PanelTransform : public Transform {
public:
    Vector2 size{0, 0};
};

LT_REGISTER_TRANSFORM(PanelTransform, "panelTransform") { field("size", &PanelTransform::size); }

using TransformKindTest = DataTest;

TEST_F(TransformKindTest, IsReadFromItsKeyAndSurvivesACopy) {
    PreparedScene prepared = PrepareSceneFromText("panel.json", R"({ "objects": [
        { "name": "Panel", "panelTransform": { "position": [1, 2, 0], "size": [300, 40] },
          "children": [ { "name": "Label", "panelTransform": { "size": [10, 10] } } ] } ] })", "panel");
    engine.SetActiveScene(*prepared.scene);
    Activate(prepared);
    GameObject& panel = Find("Panel");
    auto* t = dynamic_cast<PanelTransform*>(&panel.transform());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->size, Vector2(300, 40));
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 0));

    GameObject& copy = Instantiate(panel);
    auto* copied = dynamic_cast<PanelTransform*>(&copy.transform());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->size, Vector2(300, 40));
    auto* label = dynamic_cast<PanelTransform*>(&copy.transform().GetChild(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->size, Vector2(10, 10));
}

TEST_F(TransformKindTest, IsNotAnOrdinaryComponent) {
    EXPECT_THROW(PrepareSceneFromText("panel.json", R"({ "objects": [
        { "name": "P", "components": [ { "type": "PanelTransform" } ] } ] })", "panel"), DataError);
}

}  // namespace
}  // namespace lt::test
