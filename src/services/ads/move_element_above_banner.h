#pragma once
// MoveElementAboveBanner: keeps a UI element above the bottom banner: its first-frame anchored
// position raised by the banner's height (as the ad service reports it, unconverted) plus an
// extra offset, restored every frame so other movements of the element do not stick.

#include "shell/game.h"

namespace lt {
class RectTransform;
}

namespace lifetrail {

class MoveElementAboveBanner : public Component {
    LT_REFLECT(MoveElementAboveBanner);

protected:
    void Start() override;
    void Update() override;

private:
    Vector2 RaisedPosition() const;

    Ref<RectTransform> rectTransform;  // the element's own, taken on the first frame
    float _bannerHeightOffset = 0;     // designer-set extra distance above the banner
    float _bannerHeight = 0;
    Vector2 startPosition{0, 0};
};

}  // namespace lifetrail
