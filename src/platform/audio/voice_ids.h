#pragma once
// Voice ids of a backend: a channel in the low byte, that channel's play count above it.

#include <cstdint>
#include <vector>

namespace lt {

class VoiceIds {
public:
    explicit VoiceIds(int channels) : _generations(channels, 0) {}

    int channels() const { return static_cast<int>(_generations.size()); }
    /// A new id for a sound starting on `channel`; the old id of the channel goes stale.
    int Start(int channel) {
        const uint32_t generation = ++_generations[channel] & 0x7fffff;
        return static_cast<int>(generation << 8 | static_cast<uint32_t>(channel));
    }
    /// The channel `voice` plays on, or -1 when the id is stale or not an id.
    int ChannelOf(int voice) const {
        if (voice < 0) return -1;
        const int channel = voice & 0xff;
        if (channel >= channels()) return -1;
        return (static_cast<uint32_t>(voice) >> 8) == (_generations[channel] & 0x7fffff) ? channel : -1;
    }

private:
    std::vector<uint32_t> _generations;
};

}  // namespace lt
