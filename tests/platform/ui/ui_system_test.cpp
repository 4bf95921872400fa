// The canvases the UI draws on their own: enabled ones that sit inside no other canvas, as the
// hierarchy stands now (the nesting is kept between frames until something moves).

#include "ui_fixture.h"

namespace lt::test {
namespace {

class UiSystemTest : public UiTest {
protected:
    std::vector<std::string> Roots() const {
        std::vector<std::string> names;
        for (const Canvas* canvas : UiSystem::Current().SortedCanvases()) names.push_back(canvas->name());
        return names;
    }
};

TEST_F(UiSystemTest, ACanvasMovedIntoAnotherOrOutOfItChangesTheRootsAtOnce) {
    Canvas& outer = MakeCanvas("Outer", {828, 1792}, 0, 0);
    Canvas& inner = MakeCanvas("Inner", {828, 1792}, 0, 1);
    Frames(1);
    EXPECT_EQ(Roots(), (std::vector<std::string>{"Outer", "Inner"}));
    inner.transform().SetParent(&outer.transform());
    EXPECT_EQ(Roots(), std::vector<std::string>{"Outer"});
    inner.transform().SetParent(nullptr);
    EXPECT_EQ(Roots(), (std::vector<std::string>{"Outer", "Inner"}));
}

TEST_F(UiSystemTest, ACanvasAddedToAnAncestorMakesTheOneBelowItNested) {
    GameObject& holder = GameObject::CreateWith<RectTransform>("Holder");
    Canvas& inner = MakeCanvas("Inner");
    inner.transform().SetParent(&holder.transform());
    Frames(1);
    EXPECT_EQ(Roots(), std::vector<std::string>{"Inner"});
    holder.AddComponent<Canvas>();
    EXPECT_EQ(Roots(), std::vector<std::string>{"Holder"});
    engine.DestroyImmediate(*holder.GetComponent<Canvas>());
    EXPECT_EQ(Roots(), std::vector<std::string>{"Inner"});
}

TEST_F(UiSystemTest, SwappingWhichCanvasIsEnabledKeepsEachOnesNesting) {
    Canvas& outer = MakeCanvas("Outer");
    Canvas& nested = MakeCanvas("Nested");
    nested.transform().SetParent(&outer.transform());
    Canvas& other = MakeCanvas("Other");
    other.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Roots(), std::vector<std::string>{"Outer"});
    outer.SetEnabled(false);  // one leaves the list, one joins it: the same length
    other.SetEnabled(true);
    EXPECT_EQ(Roots(), std::vector<std::string>{"Other"});
}

}  // namespace
}  // namespace lt::test
