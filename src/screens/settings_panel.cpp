/*
 * Shows the stored settings and changes them. Nothing is cached here: each toggle reads the
 * current value from GameSettings or Consent, writes the opposite and calls Show, which reads
 * every value again and redraws all the switches. Open and Close hold and release one pause
 * reason, and OnDisable releases it when the panel goes away while open.
 */
#include "screens/settings_panel.h"

#include "services/analytics/sdk_manager.h"
#include "services/game_pause.h"
#include "shell/consent.h"
#include "shell/game_settings.h"
#include "shell/scene_instance.h"
#include "shell/scene_system.h"

namespace lifetrail {

bool SettingsPanel::IsOpen() const { return _panel && _panel->activeSelf(); }

void SettingsPanel::Open() {
    _panel->SetActive(true);
    // Close leaves the reset question as it is, so one left standing is put away here.
    _confirm->SetActive(false);
    GamePause::Hold(PauseReason::Settings);
    Show();
}

void SettingsPanel::Close() {
    _panel->SetActive(false);
    GamePause::Release(PauseReason::Settings);
}

// After Close the panel is already inactive, so IsOpen is false and the pause is not released a
// second time.
void SettingsPanel::OnDisable() {
    // A scene change with the panel open must not leave the game paused.
    if (IsOpen()) GamePause::Release(PauseReason::Settings);
}

void SettingsPanel::ToggleEffects() {
    // The volume is used as a switch: anything above 0 becomes 0, and 0 becomes full volume. A
    // stored 0.4 therefore goes to 0 and then to 1, not back to 0.4.
    GameSettings::SetEffectsVolume(GameSettings::EffectsVolume() > 0 ? 0.0f : 1.0f);
    Show();
}

void SettingsPanel::ToggleMusic() {
    GameSettings::SetMusicVolume(GameSettings::MusicVolume() > 0 ? 0.0f : 1.0f);
    Show();
}

void SettingsPanel::ToggleVibration() {
    GameSettings::SetVibration(!GameSettings::Vibration());
    Show();
}

void SettingsPanel::ToggleAnalytics() {
    // Answer takes both privacy choices together, so the one not being changed is passed back as
    // it stands. With analytics on and personalised ads off, this call answers false, false.
    Consent::Answer(!Consent::Analytics(), Consent::PersonalisedAds());
    Show();
}

void SettingsPanel::TogglePersonalisedAds() {
    // The mirror of ToggleAnalytics: here the analytics choice is the one handed back.
    Consent::Answer(Consent::Analytics(), !Consent::PersonalisedAds());
    Show();
}

// Only raises the question; nothing is forgotten until ConfirmResetProgress.
void SettingsPanel::AskResetProgress() { _confirm->SetActive(true); }

void SettingsPanel::CancelResetProgress() { _confirm->SetActive(false); }

void SettingsPanel::ConfirmResetProgress() {
    // The progress is reset before the restart, so that the restart finds the first level and not
    // the one reached.
    GameSettings::ResetProgress();
    Log("settings: progress reset; the first level starts");
    // Releases the pause before the scene is restarted.
    Close();
    // Without a scene system the reset still stands and the panel still closes; only the restart
    // is left out.
    if (SceneSystem* scenes = SceneInstance<SceneSystem>::Find()) scenes->RestartGame();
}

void SettingsPanel::Show() {
    ShowSwitch(_effectsSwitch, GameSettings::EffectsVolume() > 0);
    ShowSwitch(_musicSwitch, GameSettings::MusicVolume() > 0);
    ShowSwitch(_vibrationSwitch, GameSettings::Vibration());
    ShowSwitch(_analyticsSwitch, Consent::Analytics());
    ShowSwitch(_adsSwitch, Consent::PersonalisedAds());
    // The program's version is the build the analytics report.
    if (Text* version = _versionText.Get()) version->SetText(std::string("Version ") + SDKManager::kAnalyticsBuild);
}

void SettingsPanel::ShowSwitch(const Ref<Image>& image, bool on) const {
    // A switch image that is not set is passed over, so a panel may leave some out.
    if (Image* shown = image.Get()) shown->SetSprite(on ? _switchOn : _switchOff);
}

LT_REGISTER_COMPONENT(SettingsPanel, Component) {
    field("_panel", &SettingsPanel::_panel).doc("the dimmer and the window, hidden while closed");
    field("_confirm", &SettingsPanel::_confirm).doc("the question before a reset");
    field("_effectsSwitch", &SettingsPanel::_effectsSwitch);
    field("_musicSwitch", &SettingsPanel::_musicSwitch);
    field("_vibrationSwitch", &SettingsPanel::_vibrationSwitch);
    field("_analyticsSwitch", &SettingsPanel::_analyticsSwitch);
    field("_adsSwitch", &SettingsPanel::_adsSwitch);
    field("_switchOn", &SettingsPanel::_switchOn);
    field("_switchOff", &SettingsPanel::_switchOff);
    field("_versionText", &SettingsPanel::_versionText);
    method("Open", &SettingsPanel::Open);
    method("Close", &SettingsPanel::Close);
    method("ToggleEffects", &SettingsPanel::ToggleEffects);
    method("ToggleMusic", &SettingsPanel::ToggleMusic);
    method("ToggleVibration", &SettingsPanel::ToggleVibration);
    method("ToggleAnalytics", &SettingsPanel::ToggleAnalytics);
    method("TogglePersonalisedAds", &SettingsPanel::TogglePersonalisedAds);
    method("AskResetProgress", &SettingsPanel::AskResetProgress);
    method("CancelResetProgress", &SettingsPanel::CancelResetProgress);
    method("ConfirmResetProgress", &SettingsPanel::ConfirmResetProgress);
}

}  // namespace lifetrail
