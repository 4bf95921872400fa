#pragma once
// The yard stage (tests/fixtures/scenario/minigames) as the first stage of a level, with the
// player's held-stick joystick. Designer callbacks note what fired in CallLog::notes.

#include "call_log.h"
#include "player_fixture.h"

namespace lifetrail::test {

class YardTest : public PlayerTest {
protected:
    YardTest() {
        Content().SetRoot(MINIGAME_FIXTURES);
        CallLog::notes.clear();
        LoadLevel("yard.json");
        Run(1.0f);  // the player has appeared
    }
    template <class T>
    static T& At(const std::string& path) {
        return *Object("Yard/" + path).GetComponent<T>();
    }
    static const std::vector<std::string>& Notes() { return CallLog::notes; }
};

}  // namespace lifetrail::test
