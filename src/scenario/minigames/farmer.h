#pragma once
// Farmer: on the player's character. Walking into a tree spot fires the callback; the first four
// spots are planted (the character stops, turns to the spot, digs and the tree grows) and every
// later one gives oil and money instead. The character walks on 1 s after each dig.

#include <string>

#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "segments/condition_output.h"

namespace lifetrail {

class PlayerMovement;

class Farmer : public ConditionOutput {
    LT_REFLECT(Farmer);

public:
    static constexpr int kTreesToPlant = 4;

    /// "MoveTrigger", and the player may move again.
    void EnableMovement();
    int PlantedTreeCount() const { return _plantedTreeCount; }

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// Stops, turns to the spot, digs, and walks on 1 s later.
    void Dig(const Transform& spot);
    Routine StrikeOil(Ref<Transform> spawnPoint);

    std::string _petrolParticle;  // template: the oil gush
    std::string _moneyParticle;   // template: the money rain
    Ref<Animator> _animator;      // on its own object
    Ref<PlayerMovement> _playerMovement;
    int _plantedTreeCount = 0;
};

}  // namespace lifetrail
