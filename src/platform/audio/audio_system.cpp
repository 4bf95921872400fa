/*
 * Tracks each started voice in one list and sends its level to the backend. Starting a voice adds
 * an entry; FrameUpdate then advances pause, duck and fades, drops ended voices and applies levels
 * to the rest. Music is an ordinary looping voice that _music points to, so during a cross-fade
 * the outgoing piece lives on in the list alone. Clips are cached by path and reloaded in place
 * when the backend changes.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/reflect.h"
#include "platform/render/scene/camera.h"

namespace lt {
namespace {

// NaN is tested first because clamp would let it through to the backend.
float Unit(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

AudioSystem& AudioSystem::Current() { return Engine::Current().GetSystem<AudioSystem>(); }

AudioSystem::~AudioSystem() {
    for (const Voice& voice : _voices) _backend->Stop(voice.id);
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    // Voice ids mean something only to the backend that gave them, so all voices end before it is
    // replaced.
    for (const Voice& voice : _voices) _backend->Stop(voice.id);
    _voices.clear();
    _music = -1;
    _musicName.clear();
    _backend = std::move(backend);
    // Clips are updated in place, so pointers held by sources and the bank get the new backend id.
    for (auto& [path, clip] : _clips) LoadInto(*clip);
}

void AudioSystem::UseSoundBank(const SoundBank& bank) {
    // An entry without a clip is skipped and leaves an earlier sound of that name in place.
    for (const NamedSound& sound : bank.sounds)
        if (sound.clip) _bank.insert_or_assign(sound.name, sound.clip);
}

void AudioSystem::SetMasterVolume(float volume) { _master = Unit(volume); }
void AudioSystem::SetVolume(AudioBus bus, float volume) { _bus[static_cast<int>(bus)] = Unit(volume); }

std::shared_ptr<AudioClip> AudioSystem::Clip(const std::string& path) {
    if (auto it = _clips.find(path); it != _clips.end()) return it->second;
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    LoadInto(*clip);
    // A clip that failed to load is cached too, so asking again neither retries nor logs again.
    _clips.emplace(path, clip);
    return clip;
}

void AudioSystem::LoadInto(AudioClip& clip) {
    std::string error;
    try {
        clip.backendId = _backend->LoadClip(Content().Resolve(clip.name), error);
    } catch (const DataError& outside) {
        clip.backendId = -1;
        error = outside.what();
    }
    clip.error = clip.loaded() ? std::string() : error;
    if (!clip.loaded()) LogError("audio: " + clip.name + ": " + error + "; it plays as silence");
}

const AudioClip* AudioSystem::Named(std::string_view name) {
    // Raised before the lookup, so listeners hear of unknown names too.
    _soundPlayed.Invoke(name);
    if (auto it = _bank.find(name); it != _bank.end()) return it->second.get();
    if (_bank.empty()) return nullptr;  // no bank given: the game has no named sounds
    if (std::find(_unknownNames.begin(), _unknownNames.end(), name) == _unknownNames.end()) {
        _unknownNames.emplace_back(name);
        LogError("audio: no sound named '" + std::string(name) + "' in the sound bank");
    }
    return nullptr;
}

void AudioSystem::PlaySound(std::string_view name, float volume, float pitch) {
    if (const AudioClip* clip = Named(name)) PlayClip(*clip, volume, pitch);
}

void AudioSystem::PlayClip(const AudioClip& clip, float volume, float pitch) {
    StartVoice(clip, AudioBus::Effects, volume, false, pitch);
}

void AudioSystem::PlayMusic(std::string_view name, float fadeSeconds) {
    // The name alone is not enough: a piece whose voice has ended must start again.
    if (name == _musicName && IsPlaying(_music)) return;
    const AudioClip* clip = Named(name);
    // The current music fades out even when the new name is unknown.
    StopMusic(fadeSeconds);
    if (!clip) return;
    _music = StartVoice(*clip, AudioBus::Music, 1, true, 1);
    if (Voice* voice = Find(_music)) {
        // StartVoice has applied the level with a full fade, so the fade is set to 0 and applied
        // again at once. A fade of 2 seconds gives a rate of 0.5 per second.
        voice->fade = fadeSeconds > 0 ? 0.0f : 1.0f;
        voice->fadeRate = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
        Apply(*voice);
    }
    _musicName = name;
}

void AudioSystem::StopMusic(float fadeSeconds) {
    if (Voice* voice = Find(_music)) {
        voice->fadeTarget = 0;
        // The fade runs from its present value, so a piece at 0.5 with a 2 second fade is silent
        // after 1 second. With no fade time, the huge rate reaches 0 within one ordinary frame.
        voice->fadeRate = fadeSeconds > 0 ? 1 / fadeSeconds : 1e9f;
    }
    // Only the link is dropped; the voice stays in the list until FrameUpdate has faded and
    // stopped it.
    _music = -1;
    _musicName.clear();
}

int AudioSystem::StartVoice(const AudioClip& clip, AudioBus bus, float level, bool loop, float pitch) {
    if (!clip.loaded()) return -1;
    const int id = _backend->Play(clip.backendId, loop, pitch);
    if (id < 0) return -1;
    _voices.push_back({id, bus, Unit(level), 0});
    // The backend starts voices at gain 0, so the level is sent now instead of waiting for the
    // next frame.
    Apply(_voices.back());
    return id;
}

AudioSystem::Voice* AudioSystem::Find(int voice) {
    if (voice < 0) return nullptr;
    for (Voice& v : _voices)
        if (v.id == voice) return &v;
    return nullptr;
}

void AudioSystem::SetVoiceLevel(int voice, float level, float pan) {
    if (Voice* v = Find(voice)) {
        // Only stored here; FrameUpdate sends it to the backend.
        v->level = Unit(level);
        v->pan = std::clamp(pan, -1.0f, 1.0f);
    }
}

void AudioSystem::StopVoice(int voice) {
    if (voice < 0) return;
    _backend->Stop(voice);
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

bool AudioSystem::IsPlaying(int voice) const { return voice >= 0 && _backend->IsPlaying(voice); }

void AudioSystem::Falloff(Vector3 position, float minDistance, float maxDistance, float& gain, float& pan) const {
    gain = 1;
    pan = 0;
    const Camera* listener = Camera::main();
    // With no main camera the sound stays at full gain in the centre.
    if (!listener) return;
    const Transform& ear = listener->transform();
    const Vector3 offset = position - ear.position();
    const float distance = glm::length(offset);
    // The floor keeps the division below from meeting a zero distance.
    const float near = std::max(minDistance, 1e-3f);
    if (distance > maxDistance) {
        gain = 0;
    } else if (distance > near) {
        // With a minimum of 2, a sound 8 away gets gain 0.25. Pan is the sideways part of the unit
        // direction: 1 directly right, 0 straight ahead or behind.
        gain = near / distance;
        pan = glm::dot(offset / distance, ear.right());
    }
}

void AudioSystem::Apply(const Voice& voice) {
    // Level 0.5, master 0.8 and bus 0.5 give a gain of 0.2.
    float gain = voice.level * _master * _bus[static_cast<int>(voice.bus)];
    if (voice.bus == AudioBus::Music) gain *= voice.fade * _duck;
    _backend->SetLevel(voice.id, gain, voice.pan);
}

void AudioSystem::SetTimePaused(bool paused) {
    _timePaused = paused;
    // Touches only effects present at the moment of change, which is why those started during the
    // pause still sound.
    for (const Voice& voice : _voices)
        if (voice.bus == AudioBus::Effects) _backend->SetPaused(voice.id, paused);
}

void AudioSystem::FrameUpdate(float, float unscaledDeltaTime) {
    const bool timeStopped = Time::timeScale() == 0;
    if (timeStopped != _timePaused) SetTimePaused(timeStopped);
    // The duck eases in and out over a quarter second of real time.
    const float duckTarget = timeStopped ? kDuckedMusic : 1.0f;
    // The distance between full and ducked is 0.7, so the rate is 2.8 per second and 0.25 seconds
    // covers it.
    const float duckStep = unscaledDeltaTime * 4 * (1 - kDuckedMusic);
    _duck = _duck < duckTarget ? std::min(duckTarget, _duck + duckStep) : std::max(duckTarget, _duck - duckStep);

    for (Voice& voice : _voices) {
        if (voice.fade != voice.fadeTarget) {
            const float step = voice.fadeRate * unscaledDeltaTime;
            // The min and max land exactly on the target, which the equality tests on fade rely
            // on.
            voice.fade = voice.fade < voice.fadeTarget ? std::min(voice.fadeTarget, voice.fade + step)
                                                       : std::max(voice.fadeTarget, voice.fade - step);
            if (voice.fade == 0 && voice.fadeTarget == 0) _backend->Stop(voice.id);
        }
    }
    // Runs after the fades, so a voice stopped above can leave the list before levels are sent.
    std::erase_if(_voices, [this](const Voice& voice) { return !_backend->IsPlaying(voice.id); });
    for (const Voice& voice : _voices) Apply(voice);
}

void FieldCodec<std::shared_ptr<AudioClip>>::Read(const DataNode& node, std::shared_ptr<AudioClip>& value, ReadContext&) {
    // Reset first, so a null node clears a clip the field held before.
    value.reset();
    if (node.IsNull()) return;
    node.ExpectObject();
    value = AudioSystem::Current().Clip(node.Find("asset").AsString());
}

LT_REGISTER_RECORD(NamedSound) {
    field("name", &NamedSound::name);
    field("clip", &NamedSound::clip);
}

LT_REGISTER_RECORD(SoundBank) { field("sounds", &SoundBank::sounds); }

}  // namespace lt
