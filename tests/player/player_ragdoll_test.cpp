// The ragdoll switches on both rigs: what the first frame leaves on, what each operation turns
// off and on, when the callback fires, and which rig is pushed.

#include "call_log.h"
#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics/collider_shapes.h"
#include "platform/physics/ragdoll_puppet.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/floating_joystick.h"
#include "player/player_movement.h"
#include "player/player_ragdoll.h"

namespace lifetrail::test {

/// Named by the ragdolls' callbacks: notes what the character has switched off at that moment.
class SwitchProbe : public Component {
    LT_REFLECT(SwitchProbe);

public:
    // Reads the three switches while the callback is running, so the note shows the order of work:
    // a component that is switched off only after the callback would be noted as "on".
    void Record(Ref<GameObject> character) {
        auto onOff = [](bool on) { return on ? "on" : "off"; };
        CallLog::notes.push_back(std::string("animator ") + onOff(character->GetComponent<Animator>()->enabled()) +
                                 ", box " + onOff(character->GetComponent<BoxCollider>()->enabled()) + ", movement " +
                                 onOff(character->GetComponent<PlayerMovement>()->enabled()));
    }
};
LT_REGISTER_COMPONENT(SwitchProbe, Component) { method("Record", &SwitchProbe::Record); }

namespace {

class Ragdoll : public SceneTest {
protected:
    // The mesh is built before the agents are enabled, so that they find something to stand on,
    // and one frame then runs so the ragdolls can do their first-frame setup. The pause listener
    // is added last, which means a test counts only the pauses its own calls cause.
    Ragdoll() {
        Load("ragdoll.json");
        Find<NavMeshSurface>("Stage").BuildNavMesh();
        for (const char* character : {"Walker", "Pushed", "Puppet"})
            Part(character).GetComponent<NavMeshAgent>()->SetEnabled(true);
        Frames(1);
        Find<FloatingJoystick>("Canvas/Stick").OnJoystickDisable().Add(&CountPause);
        // The counter is static because the listener is a plain function, so its value outlives
        // each test and has to be cleared here.
        pauses = 0;
    }
    static void CountPause() { ++pauses; }
    static inline int pauses = 0;

    static PlayerRagdoll& ragdoll(std::string_view character) {
        return *Find("Stage").transform().Find(character)->gameObject().GetComponent<PlayerRagdoll>();
    }
    static GameObject& Part(std::string_view path) { return Find("Stage").transform().Find(path)->gameObject(); }
    // Looks at the first collider only. With none on the object, at(0) throws, so a wrong path
    // fails the test instead of reading as "off".
    static bool On(std::string_view path) {
        std::vector<Collider*> colliders;
        Part(path).GetComponents(colliders);
        return colliders.at(0)->enabled();
    }
};

TEST_F(Ragdoll, FirstFrameLeavesOnlyTheCharactersOwnBoxOnAndGivesTheLimbsTheirSurface) {
    for (const char* character : {"Walker", "Pushed", "Puppet"}) {
        EXPECT_TRUE(On(character)) << character;
        // The puppet's limbs sit one level deeper, under Rig. The literal is wrapped in
        // std::string so that the text is compared and not two pointers.
        const std::string hips = std::string(character) + (character == std::string("Puppet") ? "/Rig/Hips" : "/Hips");
        EXPECT_FALSE(On(hips)) << character;
    }
    EXPECT_EQ(Part("Walker/Hips").GetComponent<Collider>()->material()->friction, 0.0f);
    EXPECT_EQ(Part("Pushed/Hips").GetComponent<Collider>()->material(), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Ragdoll, RagdollWithoutCallbacksSwitchesEverythingAndFiresNothing) {
    ragdoll("Walker").EnableRagdoll(false);
    GameObject& walker = Part("Walker");
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(walker.GetComponent<Animator>()->enabled());
    EXPECT_FALSE(walker.GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(walker.GetComponent<BoxCollider>()->isTrigger());
    EXPECT_FALSE(walker.GetComponent<Rigidbody>()->detectCollisions());
    EXPECT_FALSE(walker.GetComponent<PlayerMovement>()->enabled());
    EXPECT_FALSE(walker.GetComponent<NavMeshAgent>()->enabled());
    EXPECT_TRUE(On("Walker/Hips"));
    EXPECT_FALSE(Part("Walker/Hips").GetComponent<Rigidbody>()->isKinematic());
    // The "2" keeps this message apart from the forced ragdoll's "ragdoll event ", so each can be
    // counted without matching the other.
    EXPECT_EQ(log.Count("ragdoll event2  "), 1);
}

TEST_F(Ragdoll, RagdollWithCallbacksFiresAfterEverySwitch) {
    ragdoll("Walker").EnableRagdoll(true);
    // The whole list is compared, so this also proves that the callback fired exactly once.
    EXPECT_EQ(Notes(), (std::vector<std::string>{"animator off, box off, movement off"}));
}

// Both characters go limp in the same test and are measured after the same two frames, so the
// difference in velocity comes from the push. Walker is called with false and adds no note, which
// leaves Pushed's as the only one.
TEST_F(Ragdoll, OlderRigCollapsesWithoutAPushWhileTheForcedRagdollIsPushedUpAndBack) {
    ragdoll("Walker").EnableRagdoll(false);
    ragdoll("Pushed").EnableAndForceRagdoll();
    // Every collider comes back on, the character's own box too, but as a trigger.
    EXPECT_EQ(Notes(), (std::vector<std::string>{"animator off, box on, movement off"}));
    EXPECT_TRUE(Part("Pushed").GetComponent<BoxCollider>()->isTrigger());
    EXPECT_EQ(log.Count("ragdoll event "), 1);
    Frames(2);
    const Vector3 fell = Part("Walker/Hips").GetComponent<Rigidbody>()->velocity();
    const Vector3 pushed = Part("Pushed/Hips").GetComponent<Rigidbody>()->velocity();
    EXPECT_LE(fell.y, 0.0f);
    EXPECT_NEAR(fell.z, 0.0f, 1e-3f);
    EXPECT_GT(pushed.y, 1.0f);   // facing +Z: pushed up
    EXPECT_LT(pushed.z, -1.0f);  // and backwards
    EXPECT_TRUE(On("Pushed/Hips"));
}

// The change takes several steps: right after the call the puppet is still Kinematic, one frame
// later it is Dead, and the backward push is read from the hips' velocity after one more frame.
// Checking the mode or the velocity earlier would fail.
TEST_F(Ragdoll, PuppetRigTurnsLimpAtTheEndOfTheFrameAndIsPushed) {
    RagdollPuppet& puppet = *Part("Puppet/Rig").GetComponent<RagdollPuppet>();
    ragdoll("Puppet").EnableRagdoll(false);
    EXPECT_EQ(puppet.mode(), RagdollPuppet::Mode::Kinematic);
    EXPECT_FALSE(Part("Puppet/Rig").GetComponent<Animator>()->enabled());
    EXPECT_TRUE(Part("Puppet").GetComponent<Animator>()->enabled());  // the puppet's controller, not the root's
    EXPECT_FALSE(On("Puppet/Rig/Hips"));  // the puppet keeps its own limbs
    Frames(1);
    EXPECT_EQ(puppet.mode(), RagdollPuppet::Mode::Dead);
    Frames(1);
    EXPECT_LT(Part("Puppet/Rig/Hips").GetComponent<Rigidbody>()->velocity().z, -1.0f);
}

}  // namespace
}  // namespace lifetrail::test
