/*
 * Checks that a level's map record has the sprites its kind needs, and registers its fields.
 */
#include "map/node_data.h"

namespace lifetrail {

// A missing specialSprite counts against a special level only; an ordinary one passes with its
// three state sprites.
bool NodeData::IsComplete() const {
    const bool states = lockedSprite && unlockedSprite && currentSprite;
    return states && (!isSpecial || specialSprite);
}

LT_REGISTER_RECORD(NodeData) {
    field("levelIndex", &NodeData::levelIndex)
        .doc("authoring label only; the record's place in the list decides its level");
    field("lockedSprite", &NodeData::lockedSprite);
    field("unlockedSprite", &NodeData::unlockedSprite);
    field("currentSprite", &NodeData::currentSprite);
    field("isSpecial", &NodeData::isSpecial);
    field("specialSprite", &NodeData::specialSprite).doc("needed only when isSpecial");
}

}  // namespace lifetrail
