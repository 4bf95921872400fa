/*
 * Sets up an engine for each test and lets the test read back what the audio system asked of its
 * voices. The order in SetUp matters: the engine brings the audio system, the WAV files must exist
 * before their clips are loaded, and the backend must be in place first because clips are loaded
 * into it. Tests then play by bank name, step frames of 0.05 s and look at the voices.
 */
#pragma once
// Audio tests: an engine whose audio system plays through a RecordingBackend, a content folder of
// real WAV files and a sound bank naming them.

#include <gtest/gtest.h>

#include <optional>

#include "platform/audio/audio.h"
#include "platform/core/core.h"
#include "platform/data/content_library.h"
#include "recording_backend.h"
#include "support/temp_dir.h"
#include "wav_writer.h"

namespace lt::test {

class AudioTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        engine.emplace();
        Content().SetRoot(content.Path());
        std::filesystem::create_directories(content / "audio");
        for (const char* name : {"pickup", "gate", "levels", "map"}) WriteToneWav(content / "audio" / (std::string(name) + ".wav"), 0.2f);
        auto owned = std::make_unique<RecordingBackend>();
        backend = owned.get();
        // The audio system owns the backend from here on; the pointer kept is only for looking at
        // it.
        audio().UseBackend(std::move(owned));
        SoundBank bank;
        for (const char* name : {"pickup", "gate", "levels", "map"})
            bank.sounds.push_back({name, audio().Clip(std::string("audio/") + name + ".wav")});
        audio().UseSoundBank(bank);
    }
    void TearDown() override { engine.reset(); }

    AudioSystem& audio() { return AudioSystem::Current(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(kDt);
    }
    /// The voice started last.
    RecordingBackend::VoiceState& Last() { return backend->voices.rbegin()->second; }
    // Throws for an id that was never played; ids start at 1.
    RecordingBackend::VoiceState& Voice(int id) { return backend->voices.at(id); }

    TempDir content;
    std::optional<Engine> engine;
    RecordingBackend* backend = nullptr;
};

}  // namespace lt::test
