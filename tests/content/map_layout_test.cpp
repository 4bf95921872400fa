// The map on phone screens of both sizes and on a landscape one, for every place in the level
// order: the play button, the settings gear and the offer's buttons lie on screen apart from each
// other, the offer's buttons inside its panel, and neither the current node nor the ones beside
// it on the path lie under the title, the gear or the play button.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bundled_launch.h"
#include "platform/sdk/banner_ads.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"

namespace lifetrail {
namespace {

Rect Union(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.max().x, b.max().x) - x, std::max(a.max().y, b.max().y) - y};
}

class MapLayoutTest : public test::BundledLaunch {
protected:
    Rect ScreenRectOf(const std::string& path) { return Object(path).GetComponent<RectTransform>()->ScreenRect(); }

    /// A node as drawn: its own rectangle and that of the image it shows (a special node's is larger).
    Rect NodeRect(int node) {
        const std::string path = "MapCanvas/Map/Content/Node_" + std::to_string(node);
        Rect r = ScreenRectOf(path);
        for (const char* state : {"/Locked", "/Unlocked", "/Current"})
            if (Object(path + state).activeInHierarchy()) r = Union(r, ScreenRectOf(path + state));
        return r;
    }
};

bool Apart(const Rect& a, const Rect& b) {
    const Rect both = a.Intersect(b);
    return both.width <= 0 || both.height <= 0;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

std::string Describe(const Rect& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height));
}

TEST_F(MapLayoutTest, ButtonsAndTheNodesOnShowKeepClearOfEachOtherOnEveryScreen) {
    OpenLogo();
    for (const Vector2Int& screen : {Vector2Int(828, 1792), Vector2Int(414, 896), Vector2Int(1792, 828)}) {
        for (int current = 1, places = 1; current <= places; ++current) {  // places: one node each
            SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y) + ", current level " +
                         std::to_string(current));
            UiSystem::Current().SetScreenSize(screen);
            PreferenceManager::SetCurrentLevel(current);
            OpenLevel("scenes/map.json", 5);  // past the scroll, and the offer's skip button
            places = static_cast<int>(Object("SceneSystem").GetComponent<SceneSystem>()->LevelOrder.size());
            const Rect whole{0, AdaptiveBannerHeight(static_cast<float>(screen.x)), static_cast<float>(screen.x),
                             static_cast<float>(screen.y)};
            std::vector<std::pair<std::string, Rect>> buttons;
            for (const char* path : {"MapCanvas/BottomBar/Start", "MapCanvas/AdPanel/Panel/Watch", "MapCanvas/AdPanel/Panel/Skip",
                                     "SettingsCanvas/Settings/Gear"})
                if (Object(path).activeInHierarchy()) buttons.push_back({path, ScreenRectOf(path)});
            ASSERT_FALSE(buttons.empty()) << "the map offers a way on";
            for (size_t i = 0; i < buttons.size(); ++i) {
                EXPECT_TRUE(Inside(buttons[i].second, whole)) << buttons[i].first << " at " << Describe(buttons[i].second);
                for (size_t j = i + 1; j < buttons.size(); ++j)
                    EXPECT_TRUE(Apart(buttons[i].second, buttons[j].second)) << buttons[i].first << " and " << buttons[j].first;
            }
            const bool offer = Object("MapCanvas/AdPanel").activeInHierarchy();
            if (offer) {
                for (const char* path : {"MapCanvas/AdPanel/Panel/Watch", "MapCanvas/AdPanel/Panel/Skip"})
                    EXPECT_TRUE(Inside(ScreenRectOf(path), ScreenRectOf("MapCanvas/AdPanel/Panel"))) << path << " leaves the panel";
                continue;  // the offer covers the map
            }
            const Rect title = ScreenRectOf("MapCanvas/Title");
            // The current node and the ones before and after it: where the player has been and goes next.
            for (int node = std::max(1, current - 1); node <= std::min(places, current + 1); ++node) {
                const Rect drawn = NodeRect(node);
                EXPECT_TRUE(Apart(drawn, title)) << "node " << node << " under the title";
                EXPECT_TRUE(Apart(drawn, ScreenRectOf("MapCanvas/BottomBar/Start"))) << "node " << node << " under PLAY";
                EXPECT_TRUE(Apart(drawn, ScreenRectOf("SettingsCanvas/Settings/Gear"))) << "node " << node << " under the gear";
            }
            const Rect now = NodeRect(current);
            EXPECT_TRUE(Inside(now, whole)) << "the current node is on show: " << Describe(now);
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace lifetrail
