#pragma once
// Props the player's character breaks by walking into their trigger volume. The touch pauses
// the character, turns it to face the prop, switches the prop's collider off (so it breaks only
// once) and fires the designer callback; _timeToDestroy later the prop breaks, the character may
// move again and the prop's object is switched off. Other colliders do nothing.
//   DestroyableObstacle  may show a broken version of itself
//   JewelerDeskDestroy   hides its pieces and releases the collectible it held

#include <vector>

#include "platform/render/scene/particle_system.h"
#include "player/collectible.h"
#include "player/player_movement.h"
#include "segments/condition_output.h"

namespace lifetrail {

class Destructible : public ConditionOutput {
    LT_REFLECT(Destructible);

protected:
    void OnTriggerEnter(Collider& other) override;
    /// What breaks, after the wait; the base then frees the player and hides the prop.
    virtual void Break() = 0;

    float _timeToDestroy = 0;            // seconds from the touch to the break
    Ref<ParticleSystem> _destroyParticle;  // optional, played at the break

private:
    Routine WaitAndBreak(Ref<PlayerMovement> player);
};

class DestroyableObstacle : public Destructible {
    LT_REFLECT(DestroyableObstacle);

protected:
    void Break() override;

private:
    bool _isShattered = false;  // show _shatteredObj at the break
    Ref<GameObject> _shatteredObj;
};

class JewelerDeskDestroy : public Destructible {
    LT_REFLECT(JewelerDeskDestroy);

protected:
    void Break() override;

private:
    std::vector<Ref<GameObject>> _destroyPieces;  // hidden at the break
    Ref<Collectible> _collectible;                // made collectable at the break
};

}  // namespace lifetrail
