/*
 * Keeps at most one voice per component and steers it while it sounds. Play starts the voice at
 * level 0, and Follow then gives the audio system the real level and pan, again on each Update
 * while it lasts. A voice id of -1 means nothing is playing, and the methods that use the voice
 * check for it. SoundPlayer only forwards names to the audio system.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/transform.h"

namespace lt {

void AudioSource::Play() {
    AudioSystem& audio = AudioSystem::Current();
    // The old voice must stop before its id is overwritten, or a looping sound could no longer be
    // reached.
    audio.StopVoice(_voice);
    _voice = clip ? audio.StartVoice(*clip, AudioBus::Effects, 0, loop, pitch) : -1;
    Follow();
}

void AudioSource::Stop() {
    if (_voice < 0) return;
    AudioSystem::Current().StopVoice(_voice);
    _voice = -1;
}

bool AudioSource::isPlaying() const { return _voice >= 0 && AudioSystem::Current().IsPlaying(_voice); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Update() {
    if (_voice < 0) return;
    // A sound that ended by itself gives up its id here, so later updates return early.
    if (!isPlaying()) {
        _voice = -1;
        return;
    }
    Follow();
}

void AudioSource::Follow() {
    if (_voice < 0) return;
    AudioSystem& audio = AudioSystem::Current();
    float gain = 1, pan = 0;
    // Without spatial, gain stays 1 and pan 0, so only volume counts.
    if (spatial) audio.Falloff(transform().position(), minDistance, maxDistance, gain, pan);
    audio.SetVoiceLevel(_voice, volume * gain, pan);
}

void SoundPlayer::PlaySound(const std::string& name) { AudioSystem::Current().PlaySound(name); }
void SoundPlayer::PlayMusic(const std::string& name) { AudioSystem::Current().PlayMusic(name); }

LT_REGISTER_COMPONENT(AudioSource, Component) {
    field("clip", &AudioSource::clip);
    field("volume", &AudioSource::volume);
    field("pitch", &AudioSource::pitch);
    field("loop", &AudioSource::loop);
    field("playOnEnable", &AudioSource::playOnEnable);
    field("spatial", &AudioSource::spatial);
    field("minDistance", &AudioSource::minDistance);
    field("maxDistance", &AudioSource::maxDistance);
    method("Play", &AudioSource::Play);
    method("Stop", &AudioSource::Stop);
}

LT_REGISTER_COMPONENT(SoundPlayer, Component) {
    method("PlaySound", &SoundPlayer::PlaySound);
    method("PlayMusic", &SoundPlayer::PlayMusic);
}

}  // namespace lt
