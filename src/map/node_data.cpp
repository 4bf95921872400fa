/*
 * Registers the record's fields by name and checks its sprites; a missing specialSprite makes a
 * record incomplete only when isSpecial is set.
 */
#include "map/node_data.h"

namespace lifetrail {

bool NodeData::IsComplete() const {
    const bool states = lockedSprite && unlockedSprite && currentSprite;
    return states && (!isSpecial || specialSprite);
}

LT_REGISTER_RECORD(NodeData) {
    field("levelIndex", &NodeData::levelIndex);
    field("lockedSprite", &NodeData::lockedSprite);
    field("unlockedSprite", &NodeData::unlockedSprite);
    field("currentSprite", &NodeData::currentSprite);
    field("isSpecial", &NodeData::isSpecial);
    field("specialSprite", &NodeData::specialSprite);
}

}  // namespace lifetrail
