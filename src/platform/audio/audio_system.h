#pragma once
// AudioSystem: the engine's sound. It owns the backend (silent until the program gives it one),
// the clips, the voices playing and three volumes: master, music and effects. It plays one-shot
// sounds by name (from a sound bank the program gives it), keeps one music channel that
// cross-fades from piece to piece, and follows the time scale: while it is 0 the effects that were
// playing pause and the music ducks; sounds started meanwhile (the buttons of a paused screen)
// play as usual.
//
// Levels are applied in the frame update, so a change of volume or position is heard from the
// next frame on.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace lt {

enum class AudioBus { Effects, Music };

/// What a sound bank file holds: { "type": "SoundBank", "sounds": [ { "name": "pickup",
/// "clip": { "asset": "audio/pickup.wav" } }, ... ] }.
struct NamedSound {
    std::string name;
    std::shared_ptr<AudioClip> clip;
};
struct SoundBank {
    std::vector<NamedSound> sounds;
};

class AudioSystem : public EngineSystem {
public:
    static constexpr int kOrder = 800;  // after tweens and animation have moved things
    /// The music's level while the time scale is 0.
    static constexpr float kDuckedMusic = 0.3f;

    static AudioSystem& Current();
    ~AudioSystem() override;

    /// Plays through `backend` from now on; the clips loaded so far are read into it again.
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    /// Names the bank's sounds for PlaySound and PlayMusic (later names replace earlier ones).
    void UseSoundBank(const SoundBank& bank);

    // ---- Volumes, 0..1 (values outside are clamped) ----
    float masterVolume() const { return _master; }
    float volume(AudioBus bus) const { return _bus[static_cast<int>(bus)]; }
    void SetMasterVolume(float volume);
    void SetVolume(AudioBus bus, float volume);

    // ---- Playing ----
    /// The clip of the content path, loaded on first use; never null.
    std::shared_ptr<AudioClip> Clip(const std::string& path);
    /// Every clip asked for so far, by content path.
    const std::unordered_map<std::string, std::shared_ptr<AudioClip>>& clips() const { return _clips; }
    /// A one-shot effect of the bank; a name the bank lacks is one log line (the first time) and
    /// silence. Without a bank every name is silence.
    void PlaySound(std::string_view name, float volume = 1, float pitch = 1);
    void PlayClip(const AudioClip& clip, float volume = 1, float pitch = 1);
    /// Cross-fades the music channel to the bank's piece (looping) over `fadeSeconds` of real time;
    /// the piece already playing goes on.
    void PlayMusic(std::string_view name, float fadeSeconds = 1);
    void StopMusic(float fadeSeconds = 1);
    /// The bank name of the music playing or fading in, empty for none.
    const std::string& music() const { return _musicName; }

    // ---- Voices, for sources that follow a position ----
    /// A voice of `clip` on `bus` at `level`; -1 when it cannot play.
    int StartVoice(const AudioClip& clip, AudioBus bus, float level, bool loop, float pitch);
    /// The voice's own level (before the volumes) and pan.
    void SetVoiceLevel(int voice, float level, float pan);
    void StopVoice(int voice);
    bool IsPlaying(int voice) const;
    /// gain (0..1) and pan (-1..1) of a sound at `position` heard from the main camera: full within
    /// minDistance, falling as minDistance / distance, silent beyond maxDistance.
    void Falloff(Vector3 position, float minDistance, float maxDistance, float& gain, float& pan) const;

    /// Raised with the name of every bank sound and music piece asked for (heard or not).
    Event<std::string_view>& soundPlayed() { return _soundPlayed; }

    void FrameUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Voice {
        int id;
        AudioBus bus;
        float level, pan;
        float fade = 1, fadeTarget = 1, fadeRate = 0;  // music cross-fades
    };
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using ByName = std::unordered_map<std::string, std::shared_ptr<AudioClip>, NameHash, std::equal_to<>>;

    const AudioClip* Named(std::string_view name);
    void LoadInto(AudioClip& clip);
    Voice* Find(int voice);
    void Apply(const Voice& voice);
    void SetTimePaused(bool paused);

    std::unique_ptr<AudioBackend> _backend = CreateSilentBackend();
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> _clips;
    ByName _bank;
    std::vector<std::string> _unknownNames;  // reported once each
    std::vector<Voice> _voices;
    float _master = 1, _bus[2] = {1, 1};
    float _duck = 1;
    bool _timePaused = false;
    int _music = -1;  // the voice of the piece playing or fading in
    std::string _musicName;
    Event<std::string_view> _soundPlayed;
};

}  // namespace lt
