#pragma once
// PlayerTextureChanger: a zone that repaints the character when it walks in. It changes the
// shared materials ("_BaseMap"), so everything using them changes too, for the rest of the run;
// then it switches off the listed objects. It reacts on every entry.

#include <memory>
#include <vector>

#include "platform/render/scene/skinned_mesh_renderer.h"
#include "platform/render/scene/texture.h"
#include "shell/game.h"

namespace lifetrail {

class PlayerTextureChanger : public Component {
    LT_REFLECT(PlayerTextureChanger);

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<Ref<SkinnedMeshRenderer>> _skinnedMeshRenderers;
    std::shared_ptr<Texture> _texture;
    std::vector<Ref<GameObject>> _disableObjects;
};

}  // namespace lifetrail
