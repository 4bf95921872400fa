// The bundled settings panel at work: the gear pauses the game through its own pause reason, each
// switch changes the stored choice and what it drives at once, and a reset asks first. The stored
// volumes read clamped.

#include <gtest/gtest.h>

#include <optional>

#include "platform/audio/audio_system.h"
#include "platform/data/data.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/settings_panel.h"
#include "services/game_pause.h"
#include "shell/consent.h"
#include "shell/game_settings.h"
#include "shell/preference_manager.h"
#include "support/scene_driver.h"

namespace lifetrail {
namespace {

// Drives the settings panel as a player would, by clicking its buttons, and compares what the
// switches show with the stored choices, the audio buses, the consent answers and the pause state.
// The fixture instantiates the panel template under a fixed name and steps once before a test
// begins; a test opens the window with the gear before it uses anything inside. A separate test
// without the fixture checks how stored volume text is read.
constexpr float kFrame = 0.02f;

class SettingsPanelTest : public ::testing::Test {
protected:
    SettingsPanelTest() {
        Content().SetRoot(CONTENT_DIR);
        root = &Instantiate(Content().LoadTemplate("kit/frame/settings_panel.json"));
        // At puts "Settings/" in front of every path, so the lookups depend on this name.
        root->SetName("Settings");
        engine.Step(kFrame);
    }
    static GameObject& At(const std::string& path) { return lt::test::Find(std::string("Settings/") + path); }
    static void Click(const std::string& path) { At(path).GetComponent<Button>()->Click(); }
    // Judges a switch by the sprite it displays, so a stored value that changes without the
    // picture following is caught.
    static bool ShownOn(const std::string& row) {
        return At("Panel/Window/" + row + "/Switch").GetComponent<Image>()->sprite()->name ==
               "kit/frame/sprites/switch_on.png";
    }
    // Relies on Find returning null for a closed panel.
    static bool PanelOpen() { return GameObject::Find("Settings/Panel") != nullptr; }

    Engine engine;
    Ref<GameObject> root;
};

TEST_F(SettingsPanelTest, TheGearPausesThroughItsOwnReasonAndCloseReleasesOnlyThat) {
    Click("Gear");
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(GamePause::IsHeld(PauseReason::Settings));
    engine.Step(kFrame);
    EXPECT_EQ(Time::timeScale(), 0);

    GamePause::Hold(PauseReason::NoConnection);  // held meanwhile: closing keeps time stopped
    Click("Panel/Window/Close");
    EXPECT_FALSE(PanelOpen());
    // Two reasons were held and closing drops only Settings, so time stays at 0 until NoConnection
    // is released as well.
    EXPECT_FALSE(GamePause::IsHeld(PauseReason::Settings));
    EXPECT_EQ(Time::timeScale(), 0);
    GamePause::Release(PauseReason::NoConnection);
    EXPECT_EQ(Time::timeScale(), 1);

    Click("Gear");
    // Deactivating the root must release the hold too, or the game would stay paused with no panel
    // left to close.
    root->SetActive(false);  // a scene change with the panel open
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(SettingsPanelTest, EachSwitchChangesItsStoredChoiceAtOnce) {
    Click("Gear");
    AudioSystem& audio = AudioSystem::Current();
    for (const char* row : {"Effects", "Music", "Vibration"}) EXPECT_TRUE(ShownOn(row)) << row;
    EXPECT_FALSE(ShownOn("Analytics"));  // nothing is allowed before the player answers
    EXPECT_FALSE(ShownOn("Ads"));

    Click("Panel/Window/Effects/Switch");
    EXPECT_FALSE(ShownOn("Effects"));
    // std::to_string writes a float with six decimals, so the stored text is "0.000000" and not
    // "0".
    EXPECT_EQ(StoredSettings::GetString("EffectsVolume"), std::to_string(0.0f));
    EXPECT_EQ(audio.volume(AudioBus::Effects), 0);
    EXPECT_EQ(audio.volume(AudioBus::Music), 1);
    Click("Panel/Window/Music/Switch");
    EXPECT_EQ(audio.volume(AudioBus::Music), 0);
    Click("Panel/Window/Effects/Switch");
    EXPECT_TRUE(ShownOn("Effects"));
    EXPECT_EQ(audio.volume(AudioBus::Effects), 1);

    Click("Panel/Window/Vibration/Switch");
    EXPECT_FALSE(GameSettings::Vibration());
    EXPECT_FALSE(ShownOn("Vibration"));

    Click("Panel/Window/Analytics/Switch");
    // Using one consent switch already counts as an answer, and the choice left untouched stays
    // refused.
    EXPECT_TRUE(Consent::Answered());
    EXPECT_TRUE(Consent::Analytics());
    EXPECT_FALSE(Consent::PersonalisedAds());
    Click("Panel/Window/Ads/Switch");
    EXPECT_TRUE(Consent::PersonalisedAds());
    EXPECT_TRUE(ShownOn("Analytics"));
    EXPECT_TRUE(ShownOn("Ads"));
}

TEST_F(SettingsPanelTest, ResetProgressAsksFirstAndThenForgetsTheLevelReached) {
    // Level 4 differs from the default of 1, so a reset that did nothing would show.
    PreferenceManager::SetCurrentLevel(4);
    Click("Gear");
    Click("Panel/Window/Reset");
    EXPECT_TRUE(GameObject::Find("Settings/Panel/Confirm"));
    Click("Panel/Confirm/Box/No");
    EXPECT_FALSE(GameObject::Find("Settings/Panel/Confirm"));
    EXPECT_EQ(PreferenceManager::CurrentLevel(), 4);

    Click("Panel/Window/Reset");
    Click("Panel/Confirm/Box/Yes");
    EXPECT_EQ(PreferenceManager::CurrentLevel(), 1);
    // The key is removed, not rewritten as 1; the level then reads 1 because nothing is stored.
    EXPECT_FALSE(StoredSettings::HasKey(PreferenceManager::kCurrentLevelKey));
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST(GameSettingsTest, AStoredVolumeReadsClampedToZeroToOne) {
    Engine engine;
    struct Case {
        const char* stored;
        float read;
    };
    // Numbers outside the range go to the nearer end, so 7 reads as 1 and -2 as 0. Text that gives
    // no usable number, such as "nan" or "loud", reads as full volume, not as silence.
    const Case cases[] = {{"1", 1}, {"0", 0}, {"0.4", 0.4f}, {"7", 1}, {"-2", 0}, {"nan", 1}, {"loud", 1}, {"", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StoredSettings::SetString("MusicVolume", c.stored);
        EXPECT_FLOAT_EQ(GameSettings::MusicVolume(), c.read);
        GameSettings::ApplyToAudio();
        EXPECT_FLOAT_EQ(AudioSystem::Current().volume(AudioBus::Music), c.read);
    }
    StoredSettings::DeleteKey("MusicVolume");
    EXPECT_FLOAT_EQ(GameSettings::MusicVolume(), 1);  // on by default
}

}  // namespace
}  // namespace lifetrail
