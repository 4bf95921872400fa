// The farmer walks up a row of five tree spots: the first four are planted and grow, the fifth
// gives oil and money, and the character pauses for each dig.

#include <memory>

#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_data.h"
#include "platform/render/scene/mesh.h"
#include "platform/render/scene/particle_system.h"
#include "platform/render/scene/skinned_mesh_renderer.h"
#include "player/player_movement.h"
#include "scenario/minigames/farmer.h"
#include "yard_fixture.h"

namespace lifetrail::test {
namespace {

// Walks the farmer up the row by holding the stick forward and follows its progress through the
// notes, one for each spot reached. The constructor gives the five trees a mesh with two blend
// shapes at full weight, and growth is then seen as those weights falling to 0. One test times the
// first spot closely, with the dig and the growth running side by side, and the other lets the
// whole row finish and compares the four planted spots with the fifth.
class Farm : public YardTest {
protected:
    Farm() {
        // Trunk and leaves, both hidden.
        auto mesh = std::make_shared<Mesh>(gpu::MakePrimitive(gpu::Primitive::Quad), "Tree");
        for (const char* shape : {"Trunk", "Leaves"})
            mesh->AddBlendShape(shape, std::vector<Vector3>(mesh->data().positions.size(), {0, 1, 0}));
        for (int i = 1; i <= 5; ++i) {
            SkinnedMeshRenderer& renderer = Shapes(i);
            // The trees share one mesh, but the weights belong to each renderer, so one tree can
            // grow while the others stay hidden.
            renderer.SetSharedMesh(mesh);
            renderer.SetBlendShapeWeight(0, 100);
            renderer.SetBlendShapeWeight(1, 100);
        }
    }
    static SkinnedMeshRenderer& Shapes(int tree) { return At<SkinnedMeshRenderer>("Tree" + std::to_string(tree)); }
    static PlayerMovement& player() { return At<PlayerMovement>("Player"); }
    void StepUntilSpots(size_t count) {
        lt::test::StepUntil(engine, [count] { return Notes().size() >= count; }, 500, kFrame);
        // The exact count fails both when the spot is never reached and when two notes arrive at
        // once. A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_EQ(Notes().size(), count);
    }
};

TEST_F(Farm, FirstSpotIsPlantedWhileTheCharacterDigsForASecondAndTheTreeGrowsTrunkFirst) {
    HoldStick({0, 1});
    StepUntilSpots(1);
    EXPECT_FALSE(player().CanMove());
    EXPECT_TRUE(At<Animator>("Player").GetBool("DigTrigger"));
    // The spot's collider is already off when its note arrives, so the farmer standing there
    // cannot set it off again.
    EXPECT_FALSE(At<Collider>("Tree1").enabled());

    Run(0.5f);  // 0.2 s wait, then the trunk grows in 0.4 s; the leaves wait for it
    // At 0.5 s the trunk is 0.3 s into its 0.4 s growth, so its weight must lie strictly between
    // the two ends.
    EXPECT_GT(Shapes(1).GetBlendShapeWeight(0), 1.0f);
    EXPECT_LT(Shapes(1).GetBlendShapeWeight(0), 99.0f);
    EXPECT_FLOAT_EQ(Shapes(1).GetBlendShapeWeight(1), 100.0f);
    // This reaches 0.96 s, just inside the one-second dig, and the next run reaches 1.02 s, just
    // past it.
    Run(0.46f);
    EXPECT_FALSE(player().CanMove());
    EXPECT_FALSE(At<Animator>("Player").GetBool("MoveTrigger"));
    Run(0.06f);
    EXPECT_TRUE(player().CanMove());
    EXPECT_TRUE(At<Animator>("Player").GetBool("MoveTrigger"));
    Run(1.0f);
    EXPECT_LT(Shapes(1).GetBlendShapeWeight(0), 0.5f);
    EXPECT_FLOAT_EQ(Shapes(1).GetBlendShapeWeight(1), 0.0f);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(Farm, FourTreesArePlantedAndTheFifthSpotGivesOilAndMoneyInstead) {
    HoldStick({0, 1});
    StepUntilSpots(5);
    // The last note marks only the arrival at the fifth spot, so this leaves time for the dig and
    // the effects to play out.
    Run(2.0f);
    EXPECT_EQ(Object("Yard/Player").GetComponent<Farmer>()->PlantedTreeCount(), 4);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(At<Collider>("Tree" + std::to_string(i)).enabled());
        EXPECT_LT(Shapes(i).GetBlendShapeWeight(0), 0.5f);
        EXPECT_FLOAT_EQ(Shapes(i).GetBlendShapeWeight(1), 0.0f);
    }
    EXPECT_FALSE(At<Collider>("Tree5").enabled());
    EXPECT_FLOAT_EQ(Shapes(5).GetBlendShapeWeight(0), 100.0f);  // the fifth spot does not grow
    EXPECT_FLOAT_EQ(Shapes(5).GetBlendShapeWeight(1), 100.0f);

    Transform& oil = Object("Yard/Oil(Clone)").transform();  // under the root of the farmer's hierarchy
    EXPECT_NEAR(Distance(oil.position(), Object("Yard/Tree5").transform().position()), 0, 1e-4f);
    EXPECT_NEAR(Distance(oil.rotation() * vec3::forward, vec3::up), 0, 1e-4f);  // pointing up
    EXPECT_TRUE(oil.gameObject().GetComponent<ParticleSystem>()->isPlaying());
    Transform& money = Object("Yard/Player/Money(Clone)").transform();
    // The money hangs under the player and moves with it, so its place is measured from the
    // player, 3 units up, and not from the tree as the oil's is.
    EXPECT_NEAR(Distance(money.position() - player().transform().position(), Vector3(0, 3, 0)), 0, 0.05f);
    EXPECT_TRUE(money.gameObject().GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace lifetrail::test
