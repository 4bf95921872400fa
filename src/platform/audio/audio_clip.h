#pragma once
// AudioClip: a sound file of the content (Ogg Vorbis or WAV), loaded once per engine into the
// audio system's backend and shared by everything that names it. A clip that cannot be read
// keeps its error, plays as silence, and was reported in one log line naming the file.

#include <memory>
#include <string>

#include "platform/data/field_codec.h"

namespace lt {

struct AudioClip {
    std::string name;   // the content path
    int backendId = -1; // the backend's clip, -1 when it did not load
    std::string error;  // why it did not load

    bool loaded() const { return backendId >= 0; }
};

/// In files { "asset": "audio/pickup.wav" }, or null.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> : PlainCodec {
    static void Read(const DataNode& node, std::shared_ptr<AudioClip>& value, ReadContext& context);
};

}  // namespace lt
