/*
 * Repaints the listed renderers when a collider whose object has a PlayerMovement enters, then
 * deactivates the listed objects; other colliders are ignored.
 */
#include "player/player_texture_changer.h"

#include "platform/physics/collider.h"
#include "player/player_movement.h"

namespace lifetrail {

void PlayerTextureChanger::OnTriggerEnter(Collider& other) {
    if (!other.GetComponent<PlayerMovement>()) return;
    for (const Ref<SkinnedMeshRenderer>& renderer : _skinnedMeshRenderers) {
        // A renderer without a material is logged and passed over, so the remaining renderers and
        // the object list are still handled.
        if (Material* shared = renderer->sharedMaterial().get())
            shared->SetTexture("_BaseMap", _texture);
        else
            LogError("player: " + renderer->gameObject().Path() + ": PlayerTextureChanger: no material to repaint");
    }
    for (const Ref<GameObject>& object : _disableObjects) object->SetActive(false);
}

LT_REGISTER_COMPONENT(PlayerTextureChanger, Component) {
    field("_skinnedMeshRenderers", &PlayerTextureChanger::_skinnedMeshRenderers);
    field("_texture", &PlayerTextureChanger::_texture);
    field("_disableObjects", &PlayerTextureChanger::_disableObjects);
}

}  // namespace lifetrail
