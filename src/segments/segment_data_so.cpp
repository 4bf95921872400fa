/*
 * Ties each field and after-life value to a text name, so data that refers to them by name depends
 * on these strings staying as they are.
 */
#include "segments/segment_data_so.h"

namespace lifetrail {

using AfterLifeType = SegmentDataSO::AfterLifeType;
LT_REGISTER_ENUM(AfterLifeType, {"Heaven", AfterLifeType::Heaven}, {"Hell", AfterLifeType::Hell});

LT_REGISTER_RECORD(SegmentDataSO) {
    field("CharacterAge", &SegmentDataSO::CharacterAge);
    field("CharacterSprite", &SegmentDataSO::CharacterSprite);
    field("SegmentObjective", &SegmentDataSO::SegmentObjective);
    field("AfterLife", &SegmentDataSO::AfterLife);
    field("Ghost", &SegmentDataSO::Ghost);
}

}  // namespace lifetrail
