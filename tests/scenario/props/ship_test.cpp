// The crash of ship.json: nothing before the wait; then the sailor goes to physics, the ship to
// its wreck, and the iceberg sweeps on, dropping the shard and felling the pirate on its way.

#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "scenario/props/titanic_collision.h"
#include "scenario_test.h"

namespace lifetrail::test {
namespace {

class Ship : public ScenarioTest {
protected:
    Ship() : ScenarioTest(PROPS_FIXTURES) {
        Load("ship.json");
        Frames(1);
    }
    static float IcebergX() { return Find("Sea/Iceberg").transform().position().x; }
};

TEST_F(Ship, IcebergCrashesIntoTheShipAfterTheWaitAndSweepsThroughItsWreck) {
    const NavMeshObstacle& hull = *GameObject::Find("Sea/Ship/Hull")->GetComponent<NavMeshObstacle>();
    Find<TitanicCollision>("Sea/Iceberg").StartCollision();
    Run(0.46f);
    EXPECT_TRUE(Find<Rigidbody>("Sea/Sailor").isKinematic());
    EXPECT_NE(GameObject::Find("Sea/Ship"), nullptr);
    EXPECT_EQ(GameObject::Find("Sea/Wreck"), nullptr);
    EXPECT_EQ(IcebergX(), 30);

    Run(0.06f);
    GameObject& sailor = Find("Sea/Sailor");
    EXPECT_TRUE(sailor.GetComponent<Rigidbody>() && !sailor.GetComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(sailor.GetComponent<Collider>()->isTrigger());
    EXPECT_FALSE(sailor.GetComponent<NavMeshAgent>()->enabled());
    EXPECT_EQ(GameObject::Find("Sea/Ship"), nullptr);
    EXPECT_FALSE(hull.enabled());
    EXPECT_NE(GameObject::Find("Sea/Wreck"), nullptr);

    Run(1);  // halfway, Linear
    EXPECT_NEAR(IcebergX(), 40, 0.5f);
    EXPECT_FALSE(Find<Rigidbody>("Sea/Wreck/Shard").isKinematic());
    EXPECT_FALSE(Find<Collider>("Sea/Wreck/Shard").isTrigger());
    Run(1.1f);
    EXPECT_EQ(IcebergX(), 50);
    EXPECT_FALSE(Notes().empty());
    for (const std::string& note : Notes()) EXPECT_EQ(note, "pirate");
    EXPECT_FALSE(Find<Rigidbody>("Sea/Pirate/Hips").isKinematic());
}

}  // namespace
}  // namespace lifetrail::test
