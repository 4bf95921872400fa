#pragma once
// Glass_Panel: a pane that shatters on call. The whole pane is swapped for the broken one, and
// every shard is thrown in a random direction with an impulse of up to 10 per axis, turns solid
// and shrinks away in 1 s.

#include <vector>

#include "shell/game.h"

namespace lifetrail {

class Glass_Panel : public Component {
    LT_REFLECT(Glass_Panel);

public:
    void Shatter();
    /// Three independent uniform random numbers in [-1, 1].
    Vector3 RandomDirection() const;

private:
    Ref<GameObject> shatteredParent;  // the broken pane
    Ref<GameObject> normalParent;     // the whole pane
    std::vector<Ref<GameObject>> shatteredParts;  // shards, each with a rigid body and a collider
};

}  // namespace lifetrail
