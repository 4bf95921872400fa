#pragma once
// ConsentPanel: the first launch's question, before any analytics, attribution or ad service
// starts. While the player has not answered, the panel shows, the game's time stands still (the
// logo waits) and the objects that start those services stay inactive; "Accept" allows both,
// "Manage" shows the two switches and "Save" stores them. Once answered (now or on an earlier
// launch) the panel hides and the objects are switched on.

#include <vector>

#include "platform/render/scene/sprite.h"
#include "platform/ui/image.h"
#include "shell/game.h"

namespace lifetrail {

class ConsentPanel : public Component {
    LT_REFLECT(ConsentPanel);

public:
    void Accept();
    void Manage();
    void ToggleAnalytics();
    void TogglePersonalisedAds();
    void Save();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Answer(bool analytics, bool personalisedAds);
    void ShowSwitches() const;

    Ref<GameObject> _panel;   // the question, shown until answered
    Ref<GameObject> _manage;  // the two switches and "Save", shown by "Manage"
    Ref<Image> _analyticsSwitch, _adsSwitch;
    std::shared_ptr<Sprite> _switchOn, _switchOff;
    std::vector<Ref<GameObject>> _startAfterAnswer;  // the service objects, inactive in the scene
    bool _analytics = true, _personalisedAds = true;  // the switches before Save
};

}  // namespace lifetrail
