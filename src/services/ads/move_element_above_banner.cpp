/*
 * Reads an element's starting position and the banner height once in Start, then writes the raised
 * position back in every Update.
 */
#include "services/ads/move_element_above_banner.h"

#include "platform/sdk/banner_ads.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace lifetrail {

void MoveElementAboveBanner::Start() {
    rectTransform = dynamic_cast<RectTransform*>(&transform());
    const float screenWidth = static_cast<float>(Engine::Current().GetSystem<UiSystem>().screenSize().x);
    _bannerHeight = AdaptiveBannerHeight(screenWidth);
    // Has to be read before the first SetAnchoredPosition, or the raise would be counted twice.
    startPosition = rectTransform->anchoredPosition();
    rectTransform->SetAnchoredPosition(RaisedPosition());
}

void MoveElementAboveBanner::Update() { rectTransform->SetAnchoredPosition(RaisedPosition()); }

// Works from the stored start, so repeated calls do not add up: a start y of 20, a height of 50
// and an offset of 10 give 80 each time.
Vector2 MoveElementAboveBanner::RaisedPosition() const {
    return {startPosition.x, startPosition.y + _bannerHeight + _bannerHeightOffset};
}

LT_REGISTER_COMPONENT(MoveElementAboveBanner, Component) {
    field("_bannerHeightOffset", &MoveElementAboveBanner::_bannerHeightOffset)
        .doc("extra distance above the banner, canvas units");
}

}  // namespace lifetrail
