/*
 * Builds a banner manager or a UI element in a freshly launched engine, steps the engine by hand,
 * then reads the result from the ads service or from the element's anchored position. The
 * placement tests set the screen size before anything is created, because the expected banner
 * height is worked out from the screen width. They then move the element and step once more, which
 * shows that the position is recomputed from a remembered base.
 */
#include "services/ads/banner_ad_manager.h"

#include <gtest/gtest.h>

#include "platform/data/scene_loader.h"
#include "platform/sdk/banner_ads.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "services/ads/move_element_above_banner.h"
#include "service_launch.h"

namespace lifetrail {
namespace {

TEST(BannerAdManagerTest, ShowsARefreshingFixedHeightBannerAtTheBottom) {
    lt::test::TempDir data;
    test::ServiceLaunch launch(data);
    auto& manager = GameObject::Create("Banner").AddComponent<BannerAdManager>();
    launch.Step(10);
    BannerAds& banner = launch.services->ads.banner;
    const std::string& unit = manager.BannerAdUnitId();
    EXPECT_EQ(unit, "00112233445566aa");
    EXPECT_TRUE(banner.IsShown(unit));
    // With adaptive sizing off the height stays 50 at a width of 828, where the adaptive height
    // would be 90.
    EXPECT_EQ(banner.ExtraParameter(unit, "adaptive_banner"), "false");
    EXPECT_FLOAT_EQ(banner.Height(unit, 828), 50);
    EXPECT_EQ(&manager.gameObject().scene(), &launch.engine.persistentScene());
}

// The element sits above the banner's reported height (adaptive, for the full screen width) and
// returns there every frame; built in code, it keeps the default offset of 0.
TEST(MoveElementAboveBannerTest, KeepsTheElementAboveTheBannerEveryFrame) {
    lt::test::TempDir data;
    test::ServiceLaunch launch(data);
    launch.engine.GetSystem<UiSystem>().SetScreenSize({480, 960});
    auto& canvas = GameObject::CreateWith<RectTransform>("Canvas");
    // Created inactive so that the position is set before the component first runs; that position
    // becomes the base the banner height is added to, here 40 + 75 = 115.
    auto& element = GameObject::CreateWith<RectTransform>("Element", &canvas.transform(), false);
    auto& rect = static_cast<RectTransform&>(element.transform());
    rect.SetAnchoredPosition({30, 40});
    element.AddComponent<MoveElementAboveBanner>();
    element.SetActive(true);
    launch.Step(1);
    const float height = AdaptiveBannerHeight(480);  // 75
    EXPECT_EQ(rect.anchoredPosition(), Vector2(30, 40 + height));
    // The next step must bring back (30, 115): the height is added to the remembered base, not to
    // wherever the element was moved.
    rect.SetAnchoredPosition({0, 0});
    launch.Step(1);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(30, 40 + height));
}

TEST(MoveElementAboveBannerTest, TheDesignersOffsetOf10AddsToTheBannerHeight) {
    lt::test::TempDir data;
    test::ServiceLaunch launch(data);
    launch.engine.GetSystem<UiSystem>().SetScreenSize({828, 1792});
    PreparedScene prepared = PrepareSceneFromText("hud", R"({ "objects": [ { "name": "Canvas", "rectTransform": {},
        "children": [ { "name": "Button", "rectTransform": { "anchoredPosition": [0, 120] },
          "components": [ { "type": "MoveElementAboveBanner", "_bannerHeightOffset": 10 } ] } ] } ] })", "hud");
    Activate(prepared);
    launch.Step(1);
    auto* element = FindFirstObjectByType<MoveElementAboveBanner>();
    ASSERT_NE(element, nullptr);
    auto& rect = static_cast<RectTransform&>(element->transform());
    const float height = AdaptiveBannerHeight(828);  // 90: the adaptive height's cap
    // The offset comes on top of the height and the authored position: 120 + 90 + 10 = 220.
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0, 120 + height + 10));
    rect.SetAnchoredPosition({5, 5});
    launch.Step(1);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0, 120 + height + 10));
}

}  // namespace
}  // namespace lifetrail
