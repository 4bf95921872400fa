#pragma once
// LevelNode: one node of the level map. Exactly one of its three images' objects is active at a
// time (locked, unlocked or current); its labels show the node's number (its place in the level
// order + 1), or nothing for a special level, which shines instead.

#include "map/node_data.h"
#include "shell/game.h"

namespace lt {
class Image;
class Text;
}  // namespace lt

namespace lifetrail {

class LevelNode : public Component {
    LT_REFLECT(LevelNode);

public:
    /// Scale of the locked and unlocked images of a special level's node.
    static constexpr float kShineScale = 1.65f;

    Ref<Image> lockedImage;
    Ref<Image> unlockedImage;
    Ref<Image> currentImage;
    Ref<Text> unlockedText;
    Ref<Text> currentText;

    /// Takes the record the map gives for this node's level; levelId is the number shown.
    void UpdateNodeIcons(const NodeData& nodeData, int levelId);
    void LockNode();
    void UnlockNode();
    /// Also puts a special level's picture on the map's offer panel.
    void SetCurrentNode();
    /// Enlarges the locked and unlocked images and switches on the shine authored on all three.
    void OpenShine();

    const NodeData& nodeData() const { return _nodeData; }

protected:
    void Start() override;

private:
    /// Only the given image's object stays active.
    void ShowOnly(const Ref<Image>& shown);

    NodeData _nodeData;
};

}  // namespace lifetrail
