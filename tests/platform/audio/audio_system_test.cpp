/*
 * Checks the audio system's arithmetic through the voices it drives: how volumes multiply, how
 * music fades and ducks, what a time scale of zero pauses, and how missing sounds are reported.
 * Tests note a voice's id as next - 1 right after starting it, since later sounds take higher ids.
 * Changes to running voices are read after a Step, which is where the system passes them on.
 */
#include <cmath>

#include "audio_fixture.h"
#include "support/log_capture.h"

namespace lt::test {
namespace {

TEST_F(AudioTest, AnEffectPlaysAtItsVolumeTimesTheEffectsAndMasterVolumes) {
    struct Case {
        const char* name;
        float master, effects, volume, gain;
    };
    // Each factor is held to the range 0 to 1 before multiplying: 0.8 * 0.5 * 0.5 = 0.2, while 1.7
    // and 2 both count as 1.
    const Case cases[] = {
        {"all full", 1, 1, 1, 1},
        {"each volume multiplies", 0.8f, 0.5f, 0.5f, 0.2f},
        {"above 1 is clamped", 1.7f, 1, 2, 1},
        {"below 0 is clamped", 1, -0.3f, 1, 0},
        {"not a number is silence", NAN, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio().SetMasterVolume(c.master);
        audio().SetVolume(AudioBus::Effects, c.effects);
        audio().PlaySound("pickup", c.volume);
        // Read without a Step, so the level must already be set when the sound starts.
        EXPECT_FLOAT_EQ(Last().gain, c.gain);
        EXPECT_FALSE(Last().loop);
    }
}

TEST_F(AudioTest, MutingTheEffectsSilencesTheSoundsPlayingButNotTheMusic) {
    audio().PlayMusic("levels", 0);
    const int music = backend->next - 1;
    audio().PlaySound("gate");
    // The reference stays good while other voices are added, because inserting into a std::map
    // does not move its elements.
    RecordingBackend::VoiceState& gate = Last();
    Step();
    ASSERT_FLOAT_EQ(gate.gain, 1);
    audio().SetVolume(AudioBus::Effects, 0);
    Step();
    EXPECT_FLOAT_EQ(gate.gain, 0);
    EXPECT_FLOAT_EQ(Voice(music).gain, 1);
    audio().SetVolume(AudioBus::Music, 0);
    Step();
    EXPECT_FLOAT_EQ(Voice(music).gain, 0);
}

TEST_F(AudioTest, TheMusicCrossFadesToTheNextPieceInRealTime) {
    audio().PlayMusic("levels", 1);
    const int levels = backend->next - 1;
    EXPECT_TRUE(Voice(levels).loop);
    EXPECT_FLOAT_EQ(Voice(levels).gain, 0);  // it fades in
    // Twenty frames of 0.05 s make up the one second of the fade.
    Step(20);
    EXPECT_NEAR(Voice(levels).gain, 1, 1e-4f);

    audio().PlayMusic("levels", 1);  // the piece playing goes on
    // No new id was handed out, so asking for the piece already playing does not restart it.
    EXPECT_EQ(backend->next - 1, levels);

    Time::SetTimeScale(0.5f);  // the fade counts real seconds
    audio().PlayMusic("map", 1);
    const int map = backend->next - 1;
    EXPECT_EQ(audio().music(), "map");
    // Half a real second: both pieces are midway. Had the fade followed the time scale of 0.5,
    // only a quarter of it would be done and the gains would be 0.75 and 0.25.
    Step(10);
    EXPECT_NEAR(Voice(levels).gain, 0.5f, 1e-4f);
    EXPECT_NEAR(Voice(map).gain, 0.5f, 1e-4f);
    Step(10);
    EXPECT_FALSE(Voice(levels).playing);
    EXPECT_NEAR(Voice(map).gain, 1, 1e-4f);

    audio().StopMusic(0);
    Step();
    EXPECT_FALSE(Voice(map).playing);
    EXPECT_EQ(audio().music(), "");
}

TEST_F(AudioTest, TimeScaleZeroPausesTheEffectsPlayingAndDucksTheMusic) {
    audio().PlayMusic("levels", 0);
    const int music = backend->next - 1;
    audio().PlaySound("gate");
    const int gate = backend->next - 1;
    Step();

    // Effects already running are paused, whereas one started while the scale is zero plays on.
    // The music is lowered to kDuckedMusic over a few frames instead of being paused.
    Time::SetTimeScale(0);
    Step();
    EXPECT_TRUE(Voice(gate).paused);
    audio().PlaySound("pickup");  // a paused screen's button still sounds
    const int click = backend->next - 1;
    Step(5);
    EXPECT_FALSE(Voice(click).paused);
    EXPECT_NEAR(Voice(music).gain, AudioSystem::kDuckedMusic, 1e-4f);

    Time::SetTimeScale(1);
    Step(6);
    EXPECT_FALSE(Voice(gate).paused);
    EXPECT_NEAR(Voice(music).gain, 1, 1e-4f);
}

TEST_F(AudioTest, AnUnknownNameOrAMissingClipIsOneLineAndSilence) {
    LogCapture log;
    audio().PlaySound("fanfare");
    audio().PlaySound("fanfare");
    EXPECT_EQ(log.Count("audio: no sound named 'fanfare'"), 1);

    const std::shared_ptr<AudioClip> missing = audio().Clip("audio/nothing.wav");
    EXPECT_FALSE(missing->loaded());
    EXPECT_EQ(audio().Clip("audio/nothing.wav"), missing);  // read once
    EXPECT_EQ(log.Count("audio: audio/nothing.wav: the file does not open; it plays as silence"), 1);
    // No voice may be started for a missing clip or an unknown name, so the next id must not move.
    const int before = backend->next;
    audio().PlayClip(*missing);
    audio().PlayMusic("fanfare");
    EXPECT_EQ(backend->next, before);
    // One line for the name and one for the file: asking for fanfare again as music adds nothing.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(AudioTest, TheSilentBackendChecksTheClipsItIsGiven) {
    // Replaces the recording backend, so this test checks clips and the log and no longer looks at
    // voices.
    audio().UseBackend(CreateSilentBackend());
    std::filesystem::create_directories(content / "audio");
    { std::ofstream(content / "audio" / "noise.ogg") << "this is not a sound"; }
    LogCapture log;
    EXPECT_TRUE(audio().Clip("audio/pickup.wav")->loaded());  // read again into the new backend
    EXPECT_FALSE(audio().Clip("audio/noise.ogg")->loaded());
    EXPECT_TRUE(log.Contains("audio: audio/noise.ogg: neither an Ogg Vorbis nor a WAV file; it plays as silence"));
}

}  // namespace
}  // namespace lt::test
