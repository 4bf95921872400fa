// The browser build has no SDL2_mixer: the game plays silently there (the silent backend).
#include "platform/audio/audio_backend.h"

namespace lt {

std::unique_ptr<AudioBackend> CreateMixerBackend(std::string& error) {
    error = "audio: the browser build has no mixer; playing silently";
    return nullptr;
}

std::unique_ptr<AudioBackend> CreateDecodingBackend(std::string& error) { return CreateMixerBackend(error); }

}  // namespace lt
