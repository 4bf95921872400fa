/*
 * Builds the test ads as UI objects under one shared canvas and reports taps and closing back to
 * the ad side. A full-screen ad is a panel whose component counts real time, reveals the close
 * button, then hands the watched time and click flag to the caller's callback. A banner is a strip
 * kept by ad unit, so showing the same unit again replaces it. Its component asks BannerAds for
 * the height each frame, and its taps go to BannerAds as well.
 */
#include "platform/sdk/test_ad_screens.h"

#include <algorithm>
#include <cmath>

#include "platform/core/core.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace lt {
namespace {

const Color kAdBackground{0.12f, 0.14f, 0.2f, 1};
const Color kCloseBackground{0.85f, 0.85f, 0.85f, 1};
// Stands in when a banner's background has zero alpha.
const Color kDefaultBanner{0.25f, 0.25f, 0.25f, 1};
const Color kDarkInk{0.13f, 0.13f, 0.16f, 1};

// The weights add up to 1, so colours within 0 to 1 give a result within 0 to 1. Alpha is ignored.
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The cast holds because the object is created with a RectTransform. With stretched anchors
// sizeDelta is added to the parent's span, so zero fills it; with equal anchors it is the size
// itself.
RectTransform& Element(const char* name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                       Vector2 position, Vector2 sizeDelta) {
    auto& rect = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, &parent).transform());
    rect.Set(anchorMin, anchorMax, pivot, position, sizeDelta);
    return rect;
}

Text& Label(const char* name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, float fontSize, Color color) {
    Text& text = Element(name, parent, anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject().AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(color);
    // Taps pass through the text to the button it lies on.
    text.SetRaycastTarget(false);
    return text;
}

float ScreenHeight() { return static_cast<float>(UiSystem::Current().screenSize().y); }
float ScreenWidth() { return static_cast<float>(UiSystem::Current().screenSize().x); }

/// Counts the full-screen ad's real time, and shows its close button once it has run its length.
class TestFullScreenAd : public Component {
public:
    double length = 0;
    bool rewarded = false;
    Ref<Text> countdown;
    Ref<GameObject> close;
    std::function<void(FullScreenAdClosed)> closed;
    // Stops growing once the close button shows, so it ends at the length plus at most part of a
    // frame.
    double watched = 0;
    bool clicked = false;

    void Update() override {
        // The close button's active state doubles as the finished flag.
        if (close->activeSelf()) return;
        watched += Time::unscaledDeltaTime();
        const double left = length - watched;
        if (left > 0) {
            // Rounded up, so 4.2 seconds left reads 5 and the last fraction reads 1, not 0.
            countdown->SetText((rewarded ? "Reward in " : "Close in ") + std::to_string(static_cast<int>(std::ceil(left))));
            return;
        }
        countdown->SetText(rewarded ? "Reward earned" : "");
        close->SetActive(true);
    }
    void Close() {
        // Moved to a local so that the call does not run out of a member of the component being
        // destroyed.
        auto done = std::move(closed);
        Destroy(gameObject());
        if (done) done({watched, clicked});
    }
};

/// Keeps the banner strip at the service's height for the current screen width.
class TestBannerStrip : public Component {
public:
    BannerAds* banners = nullptr;
    std::string adUnit;

    void LateUpdate() override {
        auto& rect = static_cast<RectTransform&>(transform());
        // Zero width keeps the strip at the full span of its anchors; asking again each frame
        // follows a resized window.
        rect.SetSizeDelta({0, banners->Height(adUnit, ScreenWidth())});
    }
};

}  // namespace

TestAdScreens::~TestAdScreens() {
    // The canvas outlives scene loads, so it has to be removed here; ads still showing are its
    // children.
    if (_canvas) Destroy(*_canvas);
}

RectTransform& TestAdScreens::Root() {
    if (!_canvas) {
        GameObject& object = GameObject::CreateWith<RectTransform>("TestAds");
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
        canvas.SetSortingOrder(kSortingOrder);
        DontDestroyOnLoad(object);
        _canvas = &object;
    }
    return static_cast<RectTransform&>(_canvas->transform());
}

void TestAdScreens::ShowFullScreen(const AdInfo& ad, double lengthSeconds, std::function<void(FullScreenAdClosed)> closed) {
    const bool rewarded = ad.format == AdFormat::Rewarded;
    // On a screen 1080 high the unit is 27, giving a title size of 40.5 and a close button 81
    // square.
    const float unit = ScreenHeight() / 40;  // text and button sizes follow the screen
    RectTransform& panel = Element("TestFullScreenAd", Root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject& object = panel.gameObject();
    object.AddComponent<Image>().SetColor(kAdBackground);  // covers the game and takes its taps
    auto& screen = object.AddComponent<TestFullScreenAd>();
    Label("Title", panel, {0, 0.55f}, {1, 0.75f}, unit * 1.5f, Color::White())
        .SetText(ad.networkName + "\n" + (rewarded ? "Test rewarded ad" : "Test interstitial"));
    Text& countdown = Label("Countdown", panel, {0, 0.35f}, {1, 0.5f}, unit, Color::White());

    RectTransform& close = Element("Close", panel, {1, 1}, {1, 1}, {1, 1}, {-unit, -unit}, {unit * 3, unit * 3});
    close.gameObject().AddComponent<Image>().SetColor(kCloseBackground);
    Label("X", close, {0, 0}, {1, 1}, unit * 2, Color::Black()).SetText("X");
    close.gameObject().SetActive(false);

    screen.length = lengthSeconds;
    screen.rewarded = rewarded;
    // Update dereferences both countdown and close, so they must be set before the ad's first
    // frame.
    screen.countdown = &countdown;
    screen.close = &close.gameObject();
    screen.closed = std::move(closed);
    Ref<TestFullScreenAd> shown = &screen;
    object.AddComponent<Button>().onClick().AddListener([shown] { shown->clicked = true; });
    close.gameObject().AddComponent<Button>().onClick().AddListener([shown] { shown->Close(); });
}

void TestAdScreens::ShowBanner(const AdInfo& ad, BannerPosition position, Color background) {
    // Creates an empty entry for a new ad unit; the reference is filled at the end, once the strip
    // is built.
    Ref<GameObject>& banner = _banners[ad.adUnitIdentifier];
    if (banner) Destroy(*banner);  // a refreshed banner replaces the one on screen
    // Serves as both anchor and pivot height, so the strip grows into the screen: down from the
    // top at 1, up from the bottom at 0.
    const float edge = position == BannerPosition::TopCenter ? 1.0f : 0.0f;
    RectTransform& strip = Element("TestBanner", Root(), {0, edge}, {1, edge}, {0.5f, edge}, {0, 0}, {0, 0});
    auto& keeper = strip.gameObject().AddComponent<TestBannerStrip>();
    keeper.banners = &_ads.banner;
    keeper.adUnit = ad.adUnitIdentifier;
    keeper.LateUpdate();  // the right height from the first frame
    // As a real test unit looks: a frame and a label that stand out from the background, whatever it is.
    const Color fill = background.a > 0 ? background : kDefaultBanner;
    // The default grey has luminance 0.25 and gets white ink; a white background has 1 and gets
    // dark ink.
    const Color ink = Luminance(fill) > 0.5f ? kDarkInk : Color::White();
    strip.gameObject().AddComponent<Image>().SetColor(ink);
    // A height of 1080 gives 2.7, rounded to 3; small screens keep at least 2.
    const float frame = std::max(2.0f, std::round(ScreenHeight() / 400));
    // Shrinking by twice the frame around a centred pivot leaves one frame width of the strip's
    // ink on every side.
    RectTransform& inside = Element("Inside", strip, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * frame, -2 * frame});
    Image& insideImage = inside.gameObject().AddComponent<Image>();
    insideImage.SetColor(fill);
    insideImage.SetRaycastTarget(false);
    Label("Label", inside, {0, 0}, {1, 1}, ScreenHeight() / 60, ink).SetText("Test banner: " + ad.networkName);
    // The listener outlives this call, so it copies the ad unit instead of holding on to the ad.
    BannerAds* banners = &_ads.banner;
    const std::string unit = ad.adUnitIdentifier;
    strip.gameObject().AddComponent<Button>().onClick().AddListener(
        [banners, unit] { banners->Click(unit, kBannerExpandedSeconds); });
    banner = &strip.gameObject();
}

// An ad unit with no entry is ignored, so hiding twice does nothing more.
void TestAdScreens::HideBanner(const AdInfo& ad) {
    auto found = _banners.find(ad.adUnitIdentifier);
    if (found == _banners.end()) return;
    if (found->second) Destroy(*found->second);
    _banners.erase(found);
}

}  // namespace lt
