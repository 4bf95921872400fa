/*
 * Reads and writes the player's choices straight in the stored settings, with no copy held in
 * memory. Volumes are stored as text and clamped on both reading and writing; each volume change
 * is passed on to the audio system at once.
 */
#include "shell/game_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/audio_system.h"
#include "platform/storage/stored_settings.h"
#include "shell/preference_manager.h"

namespace lifetrail {
namespace {

constexpr const char* kEffectsVolumeKey = "EffectsVolume";
constexpr const char* kMusicVolumeKey = "MusicVolume";
constexpr const char* kVibrationKey = "Vibration";

float StoredVolume(const char* key) {
    const std::string text = StoredSettings::GetString(key, "1");
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // No number was read when end has not moved. NaN needs its own test because its comparisons
    // are false, so clamp would let it through. "0.5x" gives 0.5 and "7" gives 1.
    if (end == text.c_str() || std::isnan(value)) return 1;
    return std::clamp(value, 0.0f, 1.0f);
}

void StoreVolume(const char* key, float volume) {
    StoredSettings::SetString(key, std::to_string(std::clamp(volume, 0.0f, 1.0f)));
    // Must follow the write, since it reads both volumes back from the store.
    GameSettings::ApplyToAudio();
}

}  // namespace

float GameSettings::EffectsVolume() { return StoredVolume(kEffectsVolumeKey); }
float GameSettings::MusicVolume() { return StoredVolume(kMusicVolumeKey); }
void GameSettings::SetEffectsVolume(float volume) { StoreVolume(kEffectsVolumeKey, volume); }
void GameSettings::SetMusicVolume(float volume) { StoreVolume(kMusicVolumeKey, volume); }

bool GameSettings::Vibration() { return StoredSettings::GetInt(kVibrationKey, 1) != 0; }
void GameSettings::SetVibration(bool on) { StoredSettings::SetInt(kVibrationKey, on ? 1 : 0); }

void GameSettings::ApplyToAudio() {
    AudioSystem& audio = AudioSystem::Current();
    audio.SetVolume(AudioBus::Effects, EffectsVolume());
    audio.SetVolume(AudioBus::Music, MusicVolume());
}

void GameSettings::ResetProgress() {
    // Deleting is enough: PreferenceManager reads an absent counter as level 1.
    StoredSettings::DeleteKey(PreferenceManager::kCurrentLevelKey);
    StoredSettings::DeleteKey(PreferenceManager::kMaxReachedLevelKey);
}

}  // namespace lifetrail
