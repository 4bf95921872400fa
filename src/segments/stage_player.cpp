/*
 * Registers the stage character under its SegmentElement base, without fields.
 */
#include "segments/stage_player.h"

namespace lifetrail {

LT_REGISTER_COMPONENT(StagePlayer, SegmentElement) {}

}  // namespace lifetrail
