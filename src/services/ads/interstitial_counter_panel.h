#pragma once
// InterstitialCounterPanel: the in-level countdown before an interstitial ("AD IN 3..." down to
// "AD IN 1..."). It pops up when an ad is ready and hides as the ad opens or is refused.

#include "shell/game.h"

namespace lt {
class Text;
}

namespace lifetrail {

class InterstitialCounterPanel : public Component {
    LT_REFLECT(InterstitialCounterPanel);

public:
    void SetPanel(int timeBeforeStart);
    void SetCounter(int time);
    void DisableText();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Subscribe(bool enable);

    Ref<GameObject> _container;  // holds the countdown
    Ref<Text> _counterTmp;       // the countdown's label; default: the first Text in _container
};

}  // namespace lifetrail
