/*
 * Works in two stages. StartCollision starts a routine that waits, prepares the scene and sets the
 * iceberg moving; the routine ends there, without waiting for the sweep. The reactions come from
 * OnTriggerEnter, which answers each collider as the trigger meets it. That handler keeps no state
 * and doesn't ask whether the sweep has begun, so earlier contacts get the same reaction.
 */
#include "scenario/props/titanic_collision.h"

#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "player/player_ragdoll.h"
#include "scenario/combat/enemy_ragdoll.h"
#include "shell/owned_tween.h"

namespace lifetrail {

namespace {

constexpr const char* kShardTag = "ShatteredPart";

}  // namespace

void TitanicCollision::StartCollision() { StartRoutine(WaitAndCollide()); }

Routine TitanicCollision::WaitAndCollide() {
    co_await Seconds(_delayBeforeStart);
    // The character rides the breaking ship under physics instead of its agent.
    GameObject& player = _playerTransform->gameObject();
    // An enabled agent steers the transform itself and would work against the physics body that
    // takes over on the next line.
    Ref<NavMeshAgent>(player.GetComponent<NavMeshAgent>())->SetEnabled(false);
    Ref<Rigidbody>(player.GetComponent<Rigidbody>())->SetIsKinematic(false);
    // A trigger collider gets no solid contacts, so from here on the ship's parts don't block the
    // character.
    Ref<Collider>(player.GetComponent<Collider>())->SetIsTrigger(true);

    // This and the two steps below run with no wait between them, so no frame is drawn with both
    // ships or with neither.
    for (const Ref<NavMeshObstacle>& obstacle : _pathObstacles) obstacle->SetEnabled(false);
    for (const Ref<GameObject>& part : _hideObjects) part->SetActive(false);
    _shatteredTitanic->SetActive(true);
    // Only x is driven, at constant speed: from x 30 to x 10 in 4 s is 5 m a second.
    OwnedBy(*this, Tween::MoveX(transform(), _icebergMovePosX, _moveTime)).SetEase(Ease::Linear);
}

void TitanicCollision::OnTriggerEnter(Collider& other) {
    GameObject& struck = other.gameObject();
    if (struck.CompareTag(kShardTag)) {
        // A shard must be solid as well as non-kinematic, or it would drop through whatever lies
        // below it.
        other.SetIsTrigger(false);
        Ref<Rigidbody>(struck.GetComponent<Rigidbody>())->SetIsKinematic(false);
    }
    // Ragdolls are found by component, not by tag, and the tests are independent, so one object
    // may match more than one of them.
    if (EnemyRagdoll* enemy = struck.GetComponent<EnemyRagdoll>()) enemy->EnableAndForceRagdoll();
    if (PlayerRagdoll* player = struck.GetComponent<PlayerRagdoll>()) player->EnableAndForceRagdoll();
}

LT_REGISTER_COMPONENT(TitanicCollision, Component) {
    field("_playerTransform", &TitanicCollision::_playerTransform).doc("the player's character on the ship");
    field("_hideObjects", &TitanicCollision::_hideObjects).doc("the whole ship's parts");
    field("_pathObstacles", &TitanicCollision::_pathObstacles);
    field("_shatteredTitanic", &TitanicCollision::_shatteredTitanic).doc("the broken ship");
    field("_icebergMovePosX", &TitanicCollision::_icebergMovePosX).unit("m").doc("world x the iceberg moves to");
    field("_moveTime", &TitanicCollision::_moveTime).range(0, 60).unit("s").doc("time the iceberg takes to its place");
    field("_delayBeforeStart", &TitanicCollision::_delayBeforeStart).range(0, 60).unit("s")
        .doc("wait before the iceberg moves");
    method("StartCollision", &TitanicCollision::StartCollision);
}

}  // namespace lifetrail
