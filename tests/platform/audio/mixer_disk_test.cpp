// The SDL_mixer backend heard through SDL's disk driver.

#include "audio_fixture.h"
#include "support/disk_audio.h"

namespace lt::test {
namespace {

class MixerDiskTest : public AudioTest {
protected:
    // The base sets up the engine, files and bank first; only the backend is then exchanged for
    // the one writing to disk.
    void SetUp() override {
        AudioTest::SetUp();
        audio().UseBackend(disk.Open());
    }

    // The output file lies in the base's temporary folder, which is built before this member.
    DiskAudio disk{content / "output.raw"};
};

constexpr size_t kSecond = DiskAudio::kBytesPerSecond;

TEST_F(MixerDiskTest, ASoundIsHeardFromTheMomentItIsPlayedForItsLength) {
    // Lets a tenth of a second of output pass, so that there is silence to check before the sound
    // is asked for.
    disk.WaitFor(kSecond / 10);
    const size_t asked = disk.Written();
    EXPECT_EQ(disk.Sounding(0, asked).first, DiskAudio::kNone);  // silent before

    audio().PlaySound("pickup");  // 0.2 s of tone
    disk.WaitFor(asked + kSecond / 2);
    const auto [first, last] = disk.Sounding(asked, asked + kSecond / 2);
    ASSERT_NE(first, DiskAudio::kNone);
    // Up to three buffers may pass before the sound shows up in the output.
    EXPECT_LE(first, asked + 3 * DiskAudio::kBufferBytes);
    EXPECT_NEAR(static_cast<double>(last - first) / kSecond, 0.2, 0.01);
}

TEST_F(MixerDiskTest, MutedEffectsAndMutedMasterAreSilent) {
    for (bool master : {false, true}) {
        SCOPED_TRACE(master ? "master at 0" : "effects at 0");
        // One volume is 0 and the other 1 in each pass, so the silence can come only from the one
        // under test.
        audio().SetMasterVolume(master ? 0 : 1);
        audio().SetVolume(AudioBus::Effects, master ? 1 : 0);
        disk.WaitFor(disk.Written() + DiskAudio::kBufferBytes);
        const size_t asked = disk.Written();
        audio().PlaySound("pickup");
        audio().PlaySound("gate");
        disk.WaitFor(asked + kSecond / 2);
        EXPECT_EQ(disk.Sounding(asked, asked + kSecond / 2).first, DiskAudio::kNone);
    }
}

TEST_F(MixerDiskTest, APitchedSoundIsShorter) {
    disk.WaitFor(DiskAudio::kBufferBytes);
    const size_t asked = disk.Written();
    // At pitch 2 the tone of 0.2 s runs through in 0.1 s.
    audio().PlayClip(*audio().Clip("audio/pickup.wav"), 1, 2);
    disk.WaitFor(asked + kSecond / 2);
    const auto [first, last] = disk.Sounding(asked, asked + kSecond / 2);
    ASSERT_NE(first, DiskAudio::kNone);
    EXPECT_NEAR(static_cast<double>(last - first) / kSecond, 0.1, 0.01);
}

}  // namespace
}  // namespace lt::test
