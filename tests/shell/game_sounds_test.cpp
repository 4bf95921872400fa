// The game's footsteps: one per stride travelled, none while standing, and a click for every
// button once the scene's sounds are started.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/ui/button.h"
#include "shell/game_sounds.h"

namespace lifetrail {
namespace {

// Records the name of each sound the audio system reports as played, and counts names to check
// footsteps and button clicks. The list outlives a single test, so the fixture empties it before
// it subscribes.
std::vector<std::string> s_asked;
void Asked(std::string_view name) { s_asked.emplace_back(name); }

class GameSoundsTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs, so the audio system is asked for only once
    // an engine exists.
    GameSoundsTest() {
        s_asked.clear();
        AudioSystem::Current().soundPlayed().Add(&Asked);
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(s_asked.begin(), s_asked.end(), name)); }

    Engine engine;
};

TEST_F(GameSoundsTest, AStepSoundsPerStrideAtAnySpeedAndNoneStanding) {
    struct Case {
        const char* name;
        float speed, seconds;
        int steps;
    };
    // Both moving rows cover 9 units, 3 * 3 and 6 * 1.5, so the count must depend on distance and
    // not on time.
    const Case cases[] = {
        {"walking 9 units", 3, 3, 10},
        {"running the same 9 units", 6, 1.5f, 10},
        {"standing", 0, 3, 0},
        {"shuffling below the threshold", 0.1f, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s_asked.clear();
        Footsteps steps;
        // The small margin stops rounding in the summed 0.05 steps from adding one call too many.
        for (float t = 0; t < c.seconds - 1e-4f; t += 0.05f) steps.Advance(c.speed, 0.05f);
        EXPECT_EQ(Count("step"), c.steps);
    }
}

// A second subscription would make the count 2.
TEST_F(GameSoundsTest, EveryButtonClicksOnceHoweverOftenTheSoundsStart) {
    StartGameSounds();
    StartGameSounds();  // a second scene
    GameObject::Create("Button").AddComponent<Button>().Click();
    EXPECT_EQ(Count("button"), 1);
}

}  // namespace
}  // namespace lifetrail
