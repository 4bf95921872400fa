/*
 * Draws one map node from its NodeData and switches it between the locked, unlocked and current
 * looks. UpdateNodeIcons fills all three images and the labels in advance, so a later state change
 * only toggles which image's object is active. The stored record is also what SetCurrentNode reads
 * to decide whether a picture must go to MapOpener.
 */
#include "map/level_node.h"

#include <string>

#include "map/map_opener.h"
#include "platform/ui/image.h"
#include "platform/ui/image_shine.h"
#include "platform/ui/text.h"

namespace lifetrail {

// This runs on the node's first frame and would undo an unlock made earlier, so the map must open
// nodes after it.
void LevelNode::Start() { LockNode(); }

void LevelNode::UpdateNodeIcons(const NodeData& nodeData, int levelId) {
    _nodeData = nodeData;
    if (!_nodeData.IsComplete()) LogError("NodeData is not set properly for level " + std::to_string(levelId));
    // Whatever is set is shown, so an incomplete record still draws what it has.
    lockedImage->SetSprite(_nodeData.lockedSprite);
    unlockedImage->SetSprite(_nodeData.unlockedSprite);
    currentImage->SetSprite(_nodeData.currentSprite);
    if (_nodeData.isSpecial) {
        unlockedText->SetText("");
        currentText->SetText("");
        OpenShine();
    } else {
        unlockedText->SetText(std::to_string(levelId));
        currentText->SetText(std::to_string(levelId));
    }
}

void LevelNode::LockNode() { ShowOnly(lockedImage); }

void LevelNode::UnlockNode() { ShowOnly(unlockedImage); }

// The image is switched before the map is looked up, so a missing MapOpener costs the offer
// picture but not the node's mark.
void LevelNode::SetCurrentNode() {
    ShowOnly(currentImage);
    if (!_nodeData.isSpecial) return;
    MapOpener* map = SceneInstance<MapOpener>::Find();
    if (!map) {
        LogError("map: LevelNode on '" + gameObject().Path() +
                 "': SetCurrentNode: the scene has no MapOpener to show the special level's picture");
        return;
    }
    map->SetSpecialSprite(_nodeData.specialSprite);
}

// The scale is assigned, not multiplied, so repeated calls leave it at 1.65. An image without an
// ImageShine is logged and the loop goes on to the next.
void LevelNode::OpenShine() {
    lockedImage->transform().SetLocalScale(Vector3(kShineScale));
    unlockedImage->transform().SetLocalScale(Vector3(kShineScale));
    // The shine is authored on each image, off until its node is special.
    for (const Ref<Image>* image : {&lockedImage, &unlockedImage, &currentImage}) {
        if (ImageShine* shine = (*image)->GetComponent<ImageShine>())
            shine->SetEnabled(true);
        else
            LogError("map: LevelNode: " + gameObject().name() + ": image " + (*image)->gameObject().name() +
                     " has no ImageShine to enable");
    }
}

void LevelNode::ShowOnly(const Ref<Image>& shown) {
    for (const Ref<Image>* image : {&lockedImage, &unlockedImage, &currentImage})
        (*image)->gameObject().SetActive(*image == shown);
}

LT_REGISTER_COMPONENT(LevelNode, Component) {
    field("lockedImage", &LevelNode::lockedImage);
    field("unlockedImage", &LevelNode::unlockedImage);
    field("currentImage", &LevelNode::currentImage);
    field("unlockedText", &LevelNode::unlockedText);
    field("currentText", &LevelNode::currentText);
    field("_nodeData", &LevelNode::_nodeData);
    method("LockNode", &LevelNode::LockNode);
    method("UnlockNode", &LevelNode::UnlockNode);
    method("SetCurrentNode", &LevelNode::SetCurrentNode);
    method("OpenShine", &LevelNode::OpenShine);
}

}  // namespace lifetrail
