// Collecting into a stack or swallowing, and handing over in a line or by throwing, on open
// ground with real triggers: slots, order, counts and callbacks.

#include "platform/audio/audio_system.h"
#include "platform/physics/collider_shapes.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/scene/renderer.h"
#include "player/collectible.h"
#include "player/collector.h"
#include "player/transfer_object.h"
#include "player_fixture.h"
#include "shell/helpers.h"
#include "support/disk_audio.h"
#include "support/temp_dir.h"

namespace lifetrail::test {

/// Counts the designer callbacks that name it.
class CallCounter : public Component {
    LT_REFLECT(CallCounter);

public:
    int count = 0;
    void Count() { ++count; }
};

LT_REGISTER_COMPONENT(CallCounter, Component) { method("Count", &CallCounter::Count); }

namespace {

class Collecting : public PlayerTest {
protected:
    Collecting() {
        LoadLevel("collect.json");
        Run(0.1f);
    }
    /// Teleports a carrier (its kinematic body follows) and lets the physics see it.
    void Walk(const std::string& carrier, Vector3 to) {
        Object(carrier).transform().SetPosition(to);
        Run(0.06f);
    }
    void CollectRow(const std::string& carrier, float x, int items) {
        for (int i = 0; i < items; ++i) Walk(carrier, Vector3(x, 0, 3.0f * i));
        Run(1.0f);  // hop 0.3 s and flight 0.5 s of the last one
    }
    /// Items change parents while collected: found by name wherever they are.
    static GameObject& Item(const std::string& name) {
        GameObject* found = nullptr;
        Engine::Current().ForEachObject(
            [&](GameObject& o) {
                if (o.name() == name) found = &o;
                return found == nullptr;
            },
            true);
        if (!found) throw std::runtime_error("test: no item " + name);
        return *found;
    }
    static int Count(const std::string& path) { return Object(path).GetComponent<CallCounter>()->count; }
    static Collector& CollectorOf(const std::string& carrier) { return *Object(carrier).GetComponent<Collector>(); }
    static TransferObject& DropAt(const std::string& path) { return *Object(path).GetComponent<TransferObject>(); }
    static Vector3 At(const std::string& path) { return Object(path).transform().position(); }
    static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(Distance(actual, expected), 0, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
    }
};

TEST_F(Collecting, StackedItemsOwnTheirSlotsFromThePickUpAndCountOnArrival) {
    GameObject& first = Item("A1");
    ASSERT_EQ(first.transform().childCount(), 1);  // the shine, on the item at world scale 1
    const Transform& shine = first.transform().GetChild(0);
    EXPECT_EQ(shine.gameObject().name(), "P_YellowShine(Clone)");
    EXPECT_NEAR(shine.lossyScale().x, 1, 1e-5f);
    ExpectNear(shine.position(), first.transform().position());

    std::vector<int> counts;
    std::vector<bool> marker;
    for (const float z : {0.0f, 3.0f, 6.0f}) Walk("Stacker", Vector3(0, 0, z));  // all three within 0.2 s
    for (int frame = 0; frame < 50; ++frame) {
        Run(kFrame);
        counts.push_back(CollectorOf("Stacker").CollectableCount());
        marker.push_back(Object("Stacker/Marker").activeSelf());
    }
    EXPECT_EQ(counts.front(), 0);
    EXPECT_EQ(counts.back(), 3);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    // The marker reads the count in its per-frame step: it follows one frame later.
    for (size_t i = 1; i < counts.size(); ++i) EXPECT_EQ(marker[i], counts[i - 1] > 0) << "frame " << i;
    EXPECT_EQ(Count("Stacker/Arrivals"), 3);

    const Vector3 point = At("Stacker/Point");
    ExpectNear(Item("A1").transform().position(), point);
    ExpectNear(Item("A2").transform().position(), point + Vector3(0, 0.5f, 0));
    ExpectNear(Item("A3").transform().position(), point + Vector3(0, 1.0f, 0));
    EXPECT_NEAR(Item("A2").transform().localScale().x, 0.3f, 1e-4f);
    EXPECT_EQ(first.transform().childCount(), 0);  // the shine is gone
    MaterialPropertyBlock block;
    first.GetComponent<Renderer>()->GetPropertyBlock(block);
    EXPECT_TRUE(block.HasProperty("_Width2"));
    EXPECT_FLOAT_EQ(block.GetFloat("_Width2", -1), 0);
}

TEST_F(Collecting, AWaitingItemIsOnlyTakenOnceEnabled) {
    GameObject& waiting = Item("Late");
    EXPECT_FALSE(waiting.GetComponent<Collider>()->enabled());  // switched off on its first frame
    Walk("Stacker", Vector3(0, 0, 30));
    Run(1.0f);
    EXPECT_EQ(CollectorOf("Stacker").CollectableCount(), 0);
    Walk("Stacker", Vector3(0, 0, 35));
    waiting.GetComponent<Collectible>()->EnableCollectible();
    Walk("Stacker", Vector3(0, 0, 30));
    EXPECT_TRUE(Object("Picked").activeSelf());  // its own callback: at the pick-up, not the arrival
    EXPECT_EQ(CollectorOf("Stacker").CollectableCount(), 0);
    Run(1.0f);
    EXPECT_EQ(CollectorOf("Stacker").CollectableCount(), 1);
}

TEST_F(Collecting, OtherKeysAreIgnored) {
    Walk("Stacker", Vector3(0, 0, 15));  // the key-2 item
    Run(1.0f);
    EXPECT_EQ(CollectorOf("Stacker").CollectableCount(), 0);
    ExpectNear(Item("Stranger").transform().position(), Vector3(0, 0.25f, 15));
    Walk("Stacker", Vector3(0, 0, 22.5f));  // the key-2 drop
    EXPECT_EQ(DropAt("OtherDrop").CollectionCount(), 0);
}

TEST_F(Collecting, LinearHandOverIsLastInFirstOutUntilTheDropIsFull) {
    CollectRow("Stacker", 0, 5);
    ASSERT_EQ(CollectorOf("Stacker").CollectableCount(), 5);
    Walk("Stacker", Vector3(0, 0, 20));
    Run(2.0f);  // sends at 0.2, 0.6, 1.0 s, each arriving 0.3 s later; full at the third
    const TransferObject& drop = DropAt("Drop");
    EXPECT_EQ(drop.CollectionCount(), 3);
    EXPECT_EQ(Count("Drop/Full"), 1);
    EXPECT_EQ(CollectorOf("Stacker").CollectableCount(), 2);
    EXPECT_EQ(counter->counterValue, 3);
    const Vector3 pile = At("Drop/Point");
    ExpectNear(Item("A5").transform().position(), pile);
    ExpectNear(Item("A4").transform().position(), pile + Vector3(0, 0.6f, 0));
    ExpectNear(Item("A3").transform().position(), pile + Vector3(0, 1.2f, 0));
    for (const char* handed : {"A5", "A4", "A3"}) {
        SCOPED_TRACE(handed);
        const Transform& item = Item(handed).transform();
        EXPECT_EQ(item.parent(), &Object("Stacker").transform());
        EXPECT_NEAR(item.localScale().x, 0.5f, 1e-4f);  // back to its size on the ground
        EXPECT_NEAR(Angle(item.rotation(), Object("Drop").transform().rotation()), 0, 0.1f);
    }
    EXPECT_EQ(Item("A2").transform().parent(), &Object("Stacker/Point").transform());

    // The stack's slots are never given back: the next item goes above the highest used.
    Walk("Stacker", Vector3(0, 0, -5));
    Run(1.0f);
    ExpectNear(Item("A6").transform().position(), At("Stacker/Point") + Vector3(0, 2.5f, 0));
}

TEST_F(Collecting, WalkingOutStopsTheHandOverAndWalkingInStartsAfreshDelay) {
    CollectRow("Stacker", 0, 5);
    Walk("Stacker", Vector3(0, 0, 20));
    Run(0.24f);  // the first item left at 0.2 s
    Walk("Stacker", Vector3(0, 0, 0));
    Run(1.0f);
    EXPECT_EQ(DropAt("Drop").CollectionCount(), 1);  // the one on its way still arrived
    EXPECT_EQ(CollectorOf("Stacker").CollectableCount(), 4);

    Walk("Stacker", Vector3(0, 0, 20));
    Run(0.08f);
    EXPECT_EQ(CollectorOf("Stacker").CollectableCount(), 4);  // waiting 0.2 s again
    Run(0.1f);
    EXPECT_EQ(CollectorOf("Stacker").CollectableCount(), 3);

    // Stepping out of the other drop (key 2) while still in this one also stops it.
    Walk("Stacker", Vector3(0, 0, 21.25f));  // both volumes
    Walk("Stacker", Vector3(0, 0, 20));      // out of the other one only
    Run(1.5f);
    EXPECT_EQ(CollectorOf("Stacker").CollectableCount(), 3);
    EXPECT_EQ(DropAt("Drop").CollectionCount(), 2);
}

TEST_F(Collecting, SwallowedItemsAreThrownAllReceivedAndCountedAfterOneAndAHalfFlights) {
    CollectRow("Swallower", 40, 4);
    ASSERT_EQ(CollectorOf("Swallower").CollectableCount(), 4);
    for (const char* item : {"B1", "B2", "B3", "B4"}) EXPECT_FALSE(Item(item).activeSelf()) << item;

    const float flight =
        Helpers::CalculateLaunchData(Object("Swallower/Point").transform(), Vector3(40, 1.3f, 20), 3, -9.81f).timeToTarget;
    Walk("Swallower", Vector3(40, 0, 20));
    GameObject& thrown = Item("B4");  // the last one swallowed goes first
    while (!thrown.activeSelf() && Time::time() < 5) Run(kFrame);
    const float thrownAt = Time::time();
    EXPECT_EQ(thrown.transform().parent(), &Object("Swallower").transform());  // shown again, off the stack
    ASSERT_NE(thrown.GetComponent<Rigidbody>(), nullptr);
    const BoxCollider& box = *thrown.GetComponent<BoxCollider>();
    EXPECT_FALSE(box.enabled());
    Run(0.3f);  // one every 0.1 s: all are sent before any arrives
    EXPECT_EQ(CollectorOf("Swallower").CollectableCount(), 0);

    const auto runUntil = [&](float time) {
        while (Time::time() < time) Run(kFrame);
    };
    runUntil(thrownAt + 0.5f * flight - 0.03f);
    EXPECT_FALSE(box.enabled());
    runUntil(thrownAt + 0.5f * flight + 0.03f);
    EXPECT_TRUE(box.enabled());  // on and solid halfway, to land on the pile
    EXPECT_FALSE(box.isTrigger());
    EXPECT_EQ(box.size(), vec3::one);
    runUntil(thrownAt + 1.5f * flight - 0.03f);
    EXPECT_EQ(DropAt("Sink").CollectionCount(), 0);
    EXPECT_TRUE(thrown.activeSelf());
    runUntil(thrownAt + 1.5f * flight + 0.03f);
    EXPECT_EQ(DropAt("Sink").CollectionCount(), 1);
    EXPECT_FALSE(thrown.activeSelf());  // a sink hides what it receives
    Run(0.5f);
    EXPECT_EQ(DropAt("Sink").CollectionCount(), 4);  // more than its size: every item sent arrives
    EXPECT_EQ(Count("Sink/Full"), 1);
    EXPECT_EQ(counter->counterValue, 4);
}

/// The collecting level heard through SDL's disk driver: which sound was asked for at which game
/// time, and where the output stood then.
class CollectingHeard : public Collecting {
protected:
    struct Asked {
        std::string name;
        float time;
        size_t outputAt;
    };

    CollectingHeard() {
        AudioSystem& audio = AudioSystem::Current();
        audio.UseBackend(disk.Open());
        audio.UseSoundBank({{{"pickup", audio.Clip("audio/pickup.wav")}, {"stack", audio.Clip("audio/stack.wav")}}});
        s_disk = &disk;
        s_asked.clear();
        audio.soundPlayed().Add(&Heard);
    }
    static void Heard(std::string_view name) { s_asked.push_back({std::string(name), Time::time(), s_disk->Written()}); }

    static inline const lt::test::DiskAudio* s_disk = nullptr;
    static inline std::vector<Asked> s_asked;
    lt::test::TempDir folder;
    lt::test::DiskAudio disk{folder / "output.raw"};
};

TEST_F(CollectingHeard, APickUpSoundsFromItsFrameAndTheStackOnArrivalUnlessEffectsAreMuted) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "effects muted" : "effects on");
        AudioSystem::Current().SetVolume(AudioBus::Effects, muted ? 0.0f : 1.0f);
        disk.WaitFor(disk.Written() + lt::test::DiskAudio::kBufferBytes);
        s_asked.clear();
        Object("Stacker").transform().SetPosition(Vector3(0, 0, muted ? 3.0f : 0.0f));  // onto an item
        const int before = CollectorOf("Stacker").CollectableCount();
        const float moved = Time::time();
        float arrived = -1;
        for (int frame = 0; frame < 60 && arrived < 0; ++frame) {
            Run(kFrame);
            if (CollectorOf("Stacker").CollectableCount() > before) arrived = Time::time();
        }
        ASSERT_EQ(s_asked.size(), 2u);
        EXPECT_EQ(s_asked[0].name, "pickup");
        EXPECT_LE(s_asked[0].time - moved, kFrame + 1e-4f);  // in the frame the trigger saw the item
        EXPECT_EQ(s_asked[1].name, "stack");
        EXPECT_FLOAT_EQ(s_asked[1].time, arrived);

        const size_t from = s_asked[0].outputAt;
        disk.WaitFor(from + lt::test::DiskAudio::kBytesPerSecond / 2);
        const size_t first = disk.Sounding(from, from + lt::test::DiskAudio::kBytesPerSecond / 2).first;
        if (muted) {
            EXPECT_EQ(first, lt::test::DiskAudio::kNone);
        } else {
            ASSERT_NE(first, lt::test::DiskAudio::kNone);
            EXPECT_LE(first, from + 3 * lt::test::DiskAudio::kBufferBytes);
        }
    }
}

}  // namespace
}  // namespace lifetrail::test
