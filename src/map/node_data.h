#pragma once
// NodeData: what the map shows for one level id: the node's three state sprites and, for a
// special level (offered for a rewarded ad), the picture on the offer panel. A plain record held
// in the map's list; record k describes level id k + 1.

#include <memory>

#include "platform/render/scene/sprite.h"
#include "shell/game.h"

namespace lifetrail {

struct NodeData {
    int levelIndex = 0;  // authoring label only; the record's place in the list decides its level
    std::shared_ptr<Sprite> lockedSprite;
    std::shared_ptr<Sprite> unlockedSprite;
    std::shared_ptr<Sprite> currentSprite;
    bool isSpecial = false;
    std::shared_ptr<Sprite> specialSprite;  // needed only when isSpecial

    /// Whether every sprite its kind needs is set.
    bool IsComplete() const;
};

}  // namespace lifetrail
