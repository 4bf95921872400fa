// The event hub, the stored level counters and the play-state flags of GameManager.

#include <climits>
#include <utility>

#include "platform/storage/stored_settings.h"
#include "shell/event_manager.h"
#include "shell/game_manager.h"
#include "shell/preference_manager.h"
#include "shell_fixture.h"

namespace lifetrail::test {
namespace {

using Raise = void (*)();
// Ties one event to the static function that raises it. The tests tell events apart by address, so
// each row must point at the hub's own object and not at a copy.
struct HubCase {
    const char* name;
    Event<>* event;
    Raise raise;
};

// An event left out of this table is checked by neither loop below, since both the raises and the
// silence of the other events are taken from these rows.
const HubCase kRaisedEvents[] = {
    {"OnSceneStart", &EventManager::OnSceneStart, &EventManager::SceneStartEvent},
    {"OnGameStart", &EventManager::OnGameStart, &EventManager::GameStartEvent},
    {"OnWin", &EventManager::OnWin, &EventManager::WinEvent},
    {"OnLose", &EventManager::OnLose, &EventManager::LoseEvent},
    {"OnSceneEnd", &EventManager::OnSceneEnd, &EventManager::SceneEndEvent},
    {"OnSceneLoad", &EventManager::OnSceneLoad, &EventManager::SceneLoadEvent},
};

// Both handlers write to the same list, so its order is the order in which they were called.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    void First() { heard.push_back("first"); }
    void Second() { heard.push_back("second"); }
};

class EventHubTest : public ShellTest {};

// Each round makes a fresh listener. First is never removed, so listeners from earlier rounds may
// still hear later raises, but a round checks only its own.
TEST_F(EventHubTest, EachRaiseCallsOnlyItsOwnEventInSubscriptionOrder) {
    for (const HubCase& c : kRaisedEvents) {
        SCOPED_TRACE(c.name);
        auto& listener = GameObject::Create("Listener").AddComponent<Listener>();
        // Second is added before First, so the expected order can come only from the order of
        // subscription, not from how the methods are declared.
        c.event->Add(&listener, &Listener::Second);
        c.event->Add(&listener, &Listener::First);
        // The other five events are raised before this one, so a raise wired to the wrong event
        // shows up as an entry in a list that should still be empty.
        for (const HubCase& other : kRaisedEvents)
            if (other.event != c.event) other.raise();
        EXPECT_TRUE(listener.heard.empty());
        c.raise();
        EXPECT_EQ(listener.heard, (std::vector<std::string>{"second", "first"}));
        // Removal goes by object and method together: the same listener's First must stay
        // subscribed.
        c.event->Remove(&listener, &Listener::Second);
        c.event->Remove(&listener, &Listener::Second);  // not subscribed any more: nothing happens
        c.raise();
        EXPECT_EQ(listener.heard.back(), "first");
        // Two entries from the first raise and one from the second.
        EXPECT_EQ(listener.heard.size(), 3u);
    }
}

TEST_F(EventHubTest, RaisingWithoutSubscribersDoesNothingAndReportsNothing) {
    for (const HubCase& c : kRaisedEvents) c.raise();
    EXPECT_TRUE(log.Lines().empty());
}

// A free function has no object whose destruction could end the subscription, so an empty hub in
// the next test can only be the engine's doing.
void Heard() {}

// Uses no fixture, because ShellTest would hold an engine of its own for the whole test. The inner
// block ends the first engine before the second is built.
TEST(EventHubResetTest, ANewEngineStartsWithAnEmptyHub) {
    {
        Engine first;
        EventManager::OnWin.Add(&Heard);
        EventManager::OnSceneLoad.Add(&Heard);
    }
    Engine second;
    EXPECT_TRUE(EventManager::OnWin.empty());
    EXPECT_TRUE(EventManager::OnSceneLoad.empty());
}

// Two advances take the counter from 1 to 3, and 1000 is kept as given because it lies within
// 1..kMaxLevel. The highest level reached stays at 1 throughout: setting the current level does
// not move it.
TEST_F(EventHubTest, CountersReadOneOnFirstLaunchAndAdvanceWithoutBound) {
    EXPECT_EQ(PreferenceManager::CurrentLevel(), 1);
    EXPECT_EQ(PreferenceManager::MaxReachedLevel(), 1);
    PreferenceManager::SetCurrentLevel(PreferenceManager::CurrentLevel() + 1);
    PreferenceManager::SetCurrentLevel(PreferenceManager::CurrentLevel() + 1);
    EXPECT_EQ(PreferenceManager::CurrentLevel(), 3);
    PreferenceManager::SetCurrentLevel(1000);
    EXPECT_EQ(PreferenceManager::CurrentLevel(), 1000);
    EXPECT_EQ(PreferenceManager::MaxReachedLevel(), 1);
}

// A stored counter outside 1..kMaxLevel is damage (an old overflow, an edited file): it is put
// back in range, stored so, and said once.
struct StoredCounterCase {
    const char* name;
    // Takes the key as an argument so that the same rows can damage either counter.
    void (*store)(const char* key);
    // Expected from both reads and, in the rows that report an error, from the store afterwards.
    int reads;
    const char* says;  // the one error line's ending; empty for none
};

// Values below the range become 1 and values above it become kMaxLevel. The string "7" reads as 1,
// not 7, because text is not converted. The messages spell out 1000000, so a change to kMaxLevel
// must be made here too.
const StoredCounterCase kStoredCounterCases[] = {
    {"Absent", [](const char*) {}, 1, ""},
    {"InRange", [](const char* key) { StoredSettings::SetInt(key, 5); }, 5, ""},
    {"Largest", [](const char* key) { StoredSettings::SetInt(key, PreferenceManager::kMaxLevel); }, PreferenceManager::kMaxLevel, ""},
    {"Zero", [](const char* key) { StoredSettings::SetInt(key, 0); }, 1, " 0 is outside 1..1000000; using 1"},
    {"Negative", [](const char* key) { StoredSettings::SetInt(key, -5); }, 1, " -5 is outside 1..1000000; using 1"},
    {"Overflowed", [](const char* key) { StoredSettings::SetInt(key, INT_MIN); }, 1,
     " -2147483648 is outside 1..1000000; using 1"},
    {"Huge", [](const char* key) { StoredSettings::SetInt(key, INT_MAX); }, PreferenceManager::kMaxLevel,
     " 2147483647 is outside 1..1000000; using 1000000"},
    {"Text", [](const char* key) { StoredSettings::SetString(key, "7"); }, 1, " is not a whole number; using 1"},
};

TEST_F(EventHubTest, StoredCountersOutOfRangeAreBroughtBackWithOneLine) {
    using Read = int (*)();
    const std::pair<const char*, Read> counters[] = {{PreferenceManager::kCurrentLevelKey, &PreferenceManager::CurrentLevel},
                                                     {PreferenceManager::kMaxReachedLevelKey, &PreferenceManager::MaxReachedLevel}};
    for (const auto& [key, read] : counters) {
        for (const StoredCounterCase& c : kStoredCounterCases) {
            SCOPED_TRACE(std::string(key) + " " + c.name);
            // Keeps the rows independent of their order: "Absent" stores nothing, so a value left
            // by an earlier row would be read in its place.
            StoredSettings::DeleteKey(key);
            c.store(key);
            log.Clear();
            EXPECT_EQ(read(), c.reads);
            // The second read must give the same value without a second line, which holds only if
            // the first read repaired the store.
            EXPECT_EQ(read(), c.reads);
            // The ending follows the closing quote of the key directly, which is why each one in
            // the table starts with a space.
            const std::vector<std::string> expected =
                *c.says ? std::vector<std::string>{"shell: stored \"" + std::string(key) + "\"" + c.says} : std::vector<std::string>{};
            EXPECT_EQ(log.Errors(), expected);
            // The other rows say nothing about the store, so a default that is read but never
            // written also passes.
            if (*c.says) {
                EXPECT_EQ(StoredSettings::GetInt(key), c.reads);  // stored back in range
            }
        }
    }
}

TEST_F(EventHubTest, SettingALevelOutOfRangeStoresTheNearestWithOneLine) {
    PreferenceManager::SetCurrentLevel(PreferenceManager::kMaxLevel);
    PreferenceManager::SetCurrentLevel(PreferenceManager::CurrentLevel() + 1);  // a win at the largest level
    // Read straight from the store: CurrentLevel() corrects bad values itself and would hide a
    // setter that stored 1000001.
    EXPECT_EQ(StoredSettings::GetInt(PreferenceManager::kCurrentLevelKey), PreferenceManager::kMaxLevel);
    PreferenceManager::SetCurrentLevel(-3);
    EXPECT_EQ(StoredSettings::GetInt(PreferenceManager::kCurrentLevelKey), 1);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"shell: level 1000001 is outside 1..1000000; storing 1000000",
                                                       "shell: level -3 is outside 1..1000000; storing 1"}));
}

TEST_F(EventHubTest, GameManagerFollowsTheOutcomeEvents) {
    auto& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
    // Set beforehand so that the first frame has something to clear.
    manager.didWin = true;
    engine.Step(kFrame);  // first frame
    EXPECT_FALSE(manager.didWin);
    EventManager::WinEvent();
    EXPECT_TRUE(manager.didWin);
    EventManager::LoseEvent();
    EXPECT_FALSE(manager.didWin);
    // The flag has to be true before the manager is disabled, or a lose that still reached it
    // would change nothing visible.
    EventManager::WinEvent();
    manager.SetEnabled(false);  // unsubscribed: the lose no longer reaches it
    EventManager::LoseEvent();
    EXPECT_TRUE(manager.didWin);
}

// Registration and event handling are separate: both managers hear the win, but lookups return
// only the first.
TEST_F(EventHubTest, TheFirstGameManagerStaysRegisteredButASecondKeepsItsOwnFlags) {
    auto& first = GameObject::Create("First").AddComponent<GameManager>();
    auto& second = GameObject::Create("Second").AddComponent<GameManager>();
    EXPECT_EQ(SceneInstance<GameManager>::Find(), &first);
    engine.Step(kFrame);
    EventManager::WinEvent();
    EXPECT_TRUE(first.didWin);
    EXPECT_TRUE(second.didWin);
    second.isRestart = true;
    EXPECT_FALSE(SceneInstance<GameManager>::Find()->isRestart);

    // The second manager is still alive after this, so the null below shows that a lookup does not
    // fall back to one that was passed over when it was created.
    Destroy(first.gameObject());
    engine.Step(kFrame);
    EXPECT_EQ(SceneInstance<GameManager>::Find(), nullptr);  // registration happens on creation only
    auto& third = GameObject::Create("Third").AddComponent<GameManager>();
    EXPECT_EQ(SceneInstance<GameManager>::Find(), &third);
}

}  // namespace
}  // namespace lifetrail::test
