/*
 * Describes the stage data to the reflection registry, with a range, a unit and help texts for
 * authoring.
 */
#include "segments/segment_data_so.h"

namespace lifetrail {

using AfterLifeType = SegmentDataSO::AfterLifeType;
// Pairs each name with its enumerator; one added to the header needs its pair here too.
LT_REGISTER_ENUM(AfterLifeType, {"Heaven", AfterLifeType::Heaven}, {"Hell", AfterLifeType::Hell});

LT_REGISTER_RECORD(SegmentDataSO) {
    field("CharacterAge", &SegmentDataSO::CharacterAge).range(0, 150).unit("years")
        .doc("the character's age in this stage");
    field("CharacterSprite", &SegmentDataSO::CharacterSprite).doc("content path of the portrait");
    field("SegmentObjective", &SegmentDataSO::SegmentObjective).doc("the objective text");
    field("AfterLife", &SegmentDataSO::AfterLife).doc("where a life ending here goes");
    field("Ghost", &SegmentDataSO::Ghost).doc("content path of the ghost's template");
}

}  // namespace lifetrail
