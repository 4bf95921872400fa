#pragma once
// GameSettings: the player's choices, kept in the stored settings across runs. The sound
// switches are stored as volumes ("EffectsVolume", "MusicVolume": "1" on, "0" off; a value
// outside 0..1 reads clamped, text that is no number reads as on), vibration as an integer.

#include "shell/game.h"

namespace lifetrail {

class GameSettings {
public:
    GameSettings() = delete;

    static float EffectsVolume();
    static float MusicVolume();
    static void SetEffectsVolume(float volume);
    static void SetMusicVolume(float volume);
    /// Stored only: the desktop has nothing to vibrate.
    static bool Vibration();
    static void SetVibration(bool on);
    /// The stored volumes into the audio system.
    static void ApplyToAudio();

    /// Forgets the level reached: the next level loaded is the first.
    static void ResetProgress();
};

}  // namespace lifetrail
