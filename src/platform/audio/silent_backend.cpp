/*
 * Keeps the bookkeeping of a sound backend without any output: clips are checked by their first
 * bytes and voices get ids, but nothing is decoded or played. A clip is a running number, and a
 * voice is a channel with an id from VoiceIds. Only a looping sound holds its channel, until Stop;
 * a one-shot counts as finished at once.
 */
#include <array>
#include <cstring>
#include <fstream>

#include "platform/audio/audio_backend.h"
#include "platform/audio/voice_ids.h"

namespace lt {
namespace {

constexpr int kChannels = 32;

/// What the first bytes say: empty for an Ogg Vorbis or a RIFF WAVE file, else what is wrong.
std::string CheckHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "the file does not open";
    std::array<char, 36> head{};
    in.read(head.data(), head.size());
    const auto got = static_cast<size_t>(in.gcount());
    if (got >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0 && std::memcmp(head.data() + 8, "WAVE", 4) == 0) return {};
    // The first Ogg page has a 27-byte header and one segment entry, then the packet type byte at
    // 28, so "vorbis" fills bytes 29 to 34.
    if (got >= 35 && std::memcmp(head.data(), "OggS", 4) == 0 && std::memcmp(head.data() + 29, "vorbis", 6) == 0) return {};
    return "neither an Ogg Vorbis nor a WAV file";
}

class SilentBackend final : public AudioBackend {
public:
    int LoadClip(const std::filesystem::path& file, std::string& error) override {
        error = CheckHeader(file);
        return error.empty() ? _clips++ : -1;
    }
    int Play(int clip, bool loop, float) override {
        if (clip < 0 || clip >= _clips) return -1;
        for (int channel = 0; channel < kChannels; ++channel)
            if (!_looping[channel]) {
                // A one-shot leaves the channel free, so the next Play may take it and make this
                // id stale.
                _looping[channel] = loop;
                return _ids.Start(channel);
            }
        return -1;
    }
    void SetLevel(int, float, float) override {}
    void SetPaused(int, bool) override {}
    void Stop(int voice) override {
        if (const int channel = _ids.ChannelOf(voice); channel >= 0) {
            _looping[channel] = false;
            _ids.Start(channel);  // the id goes stale
        }
    }
    bool IsPlaying(int voice) const override {
        const int channel = _ids.ChannelOf(voice);
        return channel >= 0 && _looping[channel];
    }

private:
    int _clips = 0;
    VoiceIds _ids{kChannels};
    std::array<bool, kChannels> _looping{};
};

}  // namespace

std::unique_ptr<AudioBackend> CreateSilentBackend() { return std::make_unique<SilentBackend>(); }

}  // namespace lt
