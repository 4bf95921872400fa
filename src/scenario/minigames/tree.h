#pragma once
// Tree: a tree spot the farmer plants. Its mesh has two blend shapes, 0 the trunk and 1 the
// leaves, 100 hidden and 0 fully grown. Growing waits _startDelay, raises the trunk in 0.4 s and
// then the leaves in 0.6 s with a small overshoot (written for 1.1 s).

#include "platform/render/scene/skinned_mesh_renderer.h"
#include "shell/game.h"

namespace lifetrail {

class Tree : public Component {
    LT_REFLECT(Tree);

public:
    /// Its collider goes off and it grows; a mesh without both shapes logs an error and nothing
    /// happens.
    void GrowTree();

protected:
    void Awake() override { _skinnedMeshRenderer = GetComponent<SkinnedMeshRenderer>(); }

private:
    Routine Grow();
    bool HasBothShapes() const;

    float _startDelay = 0;  // seconds before it grows
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;  // on its own object
};

}  // namespace lifetrail
