// The SDL_mixer backend: a fixed output format (44.1 kHz, 16-bit, stereo; SDL converts for the
// device), 32 channels, clips decoded whole into that format when loaded.

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/voice_ids.h"

namespace lt {
namespace {

constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChannels = 32;
constexpr int kBufferFrames = 1024;

/// Standard error goes nowhere while it lives. The sound libraries under SDL write lines of their
/// own there while a device opens (ALSA on a machine without a card writes eight); what matters
/// comes back as SDL's error, which the caller reports in one line.
class QuietStandardError {
public:
    QuietStandardError() : _saved(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved;
};

/// SDL's audio and the mixer, opened on the driver SDL picks; closed on destruction.
class MixerSession {
public:
    bool Open(std::string& error) {
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        _sdl = true;
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
            error = Mix_GetError();
            return false;
        }
        _mixer = true;
        Mix_AllocateChannels(kChannels);
        return true;
    }
    ~MixerSession() {
        if (_mixer) {
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
        }
        if (_sdl) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

private:
    bool _sdl = false, _mixer = false;
};

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

/// A copy of `source` played `pitch` times as fast, by linear interpolation of its frames.
std::vector<int16_t> Resampled(const Mix_Chunk& source, float pitch) {
    const auto* in = reinterpret_cast<const int16_t*>(source.abuf);
    const size_t frames = source.alen / (sizeof(int16_t) * kOutputChannels);
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(frames / pitch));
    std::vector<int16_t> out(outFrames * kOutputChannels);
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = i * static_cast<double>(pitch);
        const size_t a = std::min(static_cast<size_t>(at), frames - 1), b = std::min(a + 1, frames - 1);
        const double t = at - static_cast<double>(a);
        for (int c = 0; c < kOutputChannels; ++c)
            out[i * kOutputChannels + c] =
                static_cast<int16_t>(in[a * kOutputChannels + c] * (1 - t) + in[b * kOutputChannels + c] * t);
    }
    return out;
}

class MixerBackend final : public AudioBackend {
public:
    bool Open(std::string& error) { return _session.Open(error); }
    ~MixerBackend() override {
        Mix_HaltChannel(-1);  // before the chunks go
    }

    int LoadClip(const std::filesystem::path& file, std::string& error) override {
        if (!std::filesystem::is_regular_file(file)) {
            error = "the file does not open";
            return -1;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk || chunk->alen == 0) {
            error = chunk ? "the clip holds no sound" : Mix_GetError();
            if (chunk) Mix_FreeChunk(chunk);
            return -1;
        }
        _clips.emplace_back(chunk);
        return static_cast<int>(_clips.size()) - 1;
    }

    int Play(int clip, bool loop, float pitch) override {
        Mix_Chunk* chunk = ChunkAt(clip, pitch);
        if (!chunk) return -1;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel)) continue;
            Mix_Volume(channel, 0);
            Mix_SetPanning(channel, 255, 255);
            if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
            return _ids.Start(channel);
        }
        return -1;
    }
    void SetLevel(int voice, float gain, float pan) override {
        const int channel = _ids.ChannelOf(voice);
        if (channel < 0) return;
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        // Constant loudness at the centre: each side at full until the sound moves away from it.
        const float p = std::clamp(pan, -1.0f, 1.0f);
        Mix_SetPanning(channel, static_cast<Uint8>(255 * std::min(1.0f, 1 - p)), static_cast<Uint8>(255 * std::min(1.0f, 1 + p)));
    }
    void SetPaused(int voice, bool paused) override {
        if (const int channel = _ids.ChannelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
    void Stop(int voice) override {
        if (const int channel = _ids.ChannelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
            _ids.Start(channel);
        }
    }
    bool IsPlaying(int voice) const override {
        const int channel = _ids.ChannelOf(voice);
        return channel >= 0 && Mix_Playing(channel);
    }

private:
    /// The clip's chunk at this pitch (to the percent); a new pitch is made once and kept.
    Mix_Chunk* ChunkAt(int clip, float pitch) {
        if (clip < 0 || clip >= static_cast<int>(_clips.size())) return nullptr;
        const int percent = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 4.0f) * 100));
        if (percent == 100) return _clips[clip].get();
        const auto key = std::make_pair(clip, percent);
        auto it = _pitched.find(key);
        if (it == _pitched.end()) {
            Pitched made{Resampled(*_clips[clip], percent / 100.0f), nullptr};
            made.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.samples.data()),
                                               static_cast<Uint32>(made.samples.size() * sizeof(int16_t))));
            it = _pitched.emplace(key, std::move(made)).first;
        }
        return it->second.chunk.get();
    }

    struct Pitched {
        std::vector<int16_t> samples;  // the chunk points into these; a move keeps the buffer
        ChunkPtr chunk;
    };

    MixerSession _session;  // first in, last out: the chunks go before the mixer closes
    std::vector<ChunkPtr> _clips;
    std::map<std::pair<int, int>, Pitched> _pitched;
    VoiceIds _ids{kChannels};
};

}  // namespace

std::unique_ptr<AudioBackend> CreateMixerBackend(std::string& error) {
    auto backend = std::make_unique<MixerBackend>();
    if (!backend->Open(error)) return nullptr;
    return backend;
}

std::unique_ptr<AudioBackend> CreateDecodingBackend(std::string& error) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::unique_ptr<AudioBackend> backend = CreateMixerBackend(error);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return backend;
}

}  // namespace lt
