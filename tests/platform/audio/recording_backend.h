#pragma once
// A backend that keeps what the audio system asked of each voice, for tests of the system's own
// arithmetic (levels, fades, pauses); the real output is tested on SDL's disk driver.

#include <filesystem>
#include <map>

#include "platform/audio/audio_backend.h"

namespace lt::test {

class RecordingBackend final : public AudioBackend {
public:
    struct VoiceState {
        int clip;
        bool loop;
        float pitch, gain = 0, pan = 0;
        bool paused = false, playing = true;
    };

    int LoadClip(const std::filesystem::path& file, std::string& error) override {
        if (!std::filesystem::exists(file)) {
            error = "the file does not open";
            return -1;
        }
        return clips++;
    }
    int Play(int clip, bool loop, float pitch) override {
        voices[next] = {clip, loop, pitch};
        return next++;
    }
    void SetLevel(int voice, float gain, float pan) override {
        voices.at(voice).gain = gain;
        voices.at(voice).pan = pan;
    }
    void SetPaused(int voice, bool paused) override { voices.at(voice).paused = paused; }
    void Stop(int voice) override { voices.at(voice).playing = false; }
    bool IsPlaying(int voice) const override { return voices.count(voice) && voices.at(voice).playing; }

    int clips = 0, next = 1;
    std::map<int, VoiceState> voices;
};

}  // namespace lt::test
