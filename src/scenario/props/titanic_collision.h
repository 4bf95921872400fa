#pragma once
// TitanicCollision: on the iceberg. StartCollision waits _delayBeforeStart, hands the player's
// character on the ship to physics, swaps the whole ship for the broken one (its path obstacles
// off) and sweeps the iceberg to world x _icebergMovePosX in _moveTime. Whatever the iceberg's
// trigger volume sweeps through reacts: shards tagged "ShatteredPart" fall, enemy and player
// ragdolls fall with a push.

#include <vector>

#include "platform/nav/nav_mesh_obstacle.h"
#include "shell/game.h"

namespace lifetrail {

class TitanicCollision : public Component {
    LT_REFLECT(TitanicCollision);

public:
    void StartCollision();

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    Routine WaitAndCollide();

    Ref<Transform> _playerTransform;                 // the player's character on the ship
    std::vector<Ref<GameObject>> _hideObjects;       // the whole ship's parts
    std::vector<Ref<NavMeshObstacle>> _pathObstacles;
    Ref<GameObject> _shatteredTitanic;               // the broken ship
    float _icebergMovePosX = 0;                      // world x the iceberg moves to
    float _moveTime = 0;
    float _delayBeforeStart = 0;
};

}  // namespace lifetrail
