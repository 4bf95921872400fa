#pragma once
// AudioBackend: what the audio system asks of a sound output. Clips are loaded once and named by
// a small id; a voice is one playing clip, named by an id that carries a generation, so a voice
// id kept after its sound ended never reaches the sound that reuses its channel.

#include <filesystem>
#include <memory>
#include <string>

namespace lt {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Reads a clip (Ogg Vorbis or WAV); -1 with `error` when the file is missing or unreadable.
    virtual int LoadClip(const std::filesystem::path& file, std::string& error) = 0;
    /// Starts `clip` at gain 0 (SetLevel follows); pitch 1 is the clip's own speed. -1 when no
    /// voice is free or the clip is not loaded.
    virtual int Play(int clip, bool loop, float pitch) = 0;
    /// gain 0..1, pan -1 (left) .. 1 (right).
    virtual void SetLevel(int voice, float gain, float pan) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

/// Plays nothing; clips are still checked (present, with an Ogg or WAV header), so content errors
/// show in headless runs too. A looping voice plays until stopped, any other ends at once.
std::unique_ptr<AudioBackend> CreateSilentBackend();

/// SDL's audio with SDL_mixer on the driver SDL picks (SDL_AUDIODRIVER chooses one, "disk"
/// writes the output to a file). Null with `error` when no device opens.
std::unique_ptr<AudioBackend> CreateMixerBackend(std::string& error);

/// SDL_mixer on SDL's "dummy" driver (whatever SDL_AUDIODRIVER says): clips are decoded whole and
/// played into nothing. The content check reads clips with it; no sound card needed.
std::unique_ptr<AudioBackend> CreateDecodingBackend(std::string& error);

}  // namespace lt
