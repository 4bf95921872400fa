#pragma once
// AudioSource: plays its clip from its object. 2D (the default) plays at its volume wherever it
// is; spatial falls off with the distance from the main camera (full within minDistance, then as
// minDistance / distance, silent beyond maxDistance) and pans to the side it is on. Disabling the
// component stops its sound.

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/data/reflect.h"

namespace lt {

class AudioSource : public Component {
    LT_REFLECT(AudioSource);

public:
    // ---- Designer values ----
    std::shared_ptr<AudioClip> clip;
    float volume = 1;        // 0..1
    float pitch = 1;         // playback speed, 0.1..4
    bool loop = false;
    bool playOnEnable = false;
    bool spatial = false;
    float minDistance = 1;
    float maxDistance = 50;

    /// Starts the clip from its beginning (again, when it is playing).
    void Play();
    void Stop();
    bool isPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    void Follow();

    int _voice = -1;
};

/// SoundPlayer: designer calls for the audio system's named sounds, from any object.
class SoundPlayer : public Component {
    LT_REFLECT(SoundPlayer);

public:
    void PlaySound(const std::string& name);
    void PlayMusic(const std::string& name);
};

}  // namespace lt
