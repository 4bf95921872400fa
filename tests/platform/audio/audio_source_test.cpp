/*
 * Places looping sources around a camera that serves as the ear, steps a frame and checks the gain
 * and pan that reach the backend. MakeSource returns a source that is already playing, because it
 * is enabled only once it is set up. The tests then change its settings, replay it or disable it
 * and follow the voice by its id.
 */
#include "audio_fixture.h"
#include "platform/render/scene/camera.h"

namespace lt::test {
namespace {

class AudioSourceTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        GameObject& ear = GameObject::Create("Main Camera");
        ear.SetTag("MainCamera");
        ear.AddComponent<Camera>();  // at the origin, looking along +Z: right is +X
    }
    // The object stays inactive while the fields are filled in, so playOnEnable acts on a complete
    // source when the object is activated at the end.
    AudioSource& MakeSource(Vector3 position, bool spatial) {
        GameObject& object = GameObject::Create("Source");
        object.SetActive(false);
        object.transform().SetPosition(position);
        AudioSource& source = object.AddComponent<AudioSource>();
        source.clip = audio().Clip("audio/gate.wav");
        source.spatial = spatial;
        source.minDistance = 1;
        source.maxDistance = 10;
        source.loop = true;
        source.playOnEnable = true;
        object.SetActive(true);
        return source;
    }
};

TEST_F(AudioSourceTest, ASpatialSourceFallsOffWithDistanceAndPansToItsSide) {
    struct Case {
        const char* name;
        Vector3 position;
        bool spatial;
        float gain, pan;
    };
    // Beyond minDistance the gain is volume times minDistance over distance: at 5 units, 0.5 * 1 /
    // 5 = 0.1. Past maxDistance it is 0. Pan runs from -1 on the left to 1 on the right.
    const Case cases[] = {
        {"2D ignores where it is", {30, 0, 0}, false, 0.5f, 0},
        {"within minDistance: full", {0, 0, 0.5f}, true, 0.5f, 0},
        {"four units ahead: a quarter", {0, 0, 4}, true, 0.125f, 0},
        {"to the right", {5, 0, 0}, true, 0.1f, 1},
        {"to the left", {-2, 0, 0}, true, 0.25f, -1},
        {"beyond maxDistance: silent", {0, 0, 11}, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& source = MakeSource(c.position, c.spatial);
        // Set after the source has started, so it reaches the voice through the next Step.
        source.volume = 0.5f;
        Step();
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(Last().gain, c.gain, 1e-4f);
        EXPECT_NEAR(Last().pan, c.pan, 1e-4f);
        source.gameObject().SetActive(false);  // disabling stops it
        EXPECT_FALSE(Last().playing);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioSourceTest, PlayStartsAgainAndANonLoopingClipEnds) {
    AudioSource& source = MakeSource({0, 0, 0}, false);
    // The backend's next id less one is the voice started last, here by enabling the source.
    const int first = backend->next - 1;
    source.pitch = 1.5f;
    source.Play();
    EXPECT_FALSE(Voice(first).playing);
    EXPECT_FLOAT_EQ(Last().pitch, 1.5f);
    Last().playing = false;  // the backend reached the clip's end
    Step();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace lt::test
