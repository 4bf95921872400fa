#pragma once
// SettingsPanel: the gear button's panel. Opening it pauses the game (a pause reason of its own)
// and shows the stored choices: sound effects, music, vibration, the two privacy choices, the
// program's version and "Reset progress", which asks again before it forgets the level reached
// and starts the first level. Each switch changes the stored choice at once.

#include "platform/render/scene/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game.h"

namespace lifetrail {

class SettingsPanel : public Component {
    LT_REFLECT(SettingsPanel);

public:
    void Open();
    void Close();
    bool IsOpen() const;
    void ToggleEffects();
    void ToggleMusic();
    void ToggleVibration();
    void ToggleAnalytics();
    void TogglePersonalisedAds();
    void AskResetProgress();
    void CancelResetProgress();
    void ConfirmResetProgress();

protected:
    void OnDisable() override;

private:
    void Show();
    void ShowSwitch(const Ref<Image>& image, bool on) const;

    Ref<GameObject> _panel;     // the dimmer and the window, hidden while closed
    Ref<GameObject> _confirm;   // the question before a reset
    Ref<Image> _effectsSwitch, _musicSwitch, _vibrationSwitch, _analyticsSwitch, _adsSwitch;
    std::shared_ptr<Sprite> _switchOn, _switchOff;
    Ref<Text> _versionText;
};

}  // namespace lifetrail
