/*
 * Supplies the inspector overlay with a callback that looks up the game's state and adds two text
 * rows, and turns a failed start of the overlay into a log line and a null result.
 */
#include "inspector_rows.h"

#include <string>

#include "platform/core/log.h"
#include "player/life_point.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"

namespace lt::app {
namespace {

using lifetrail::LifePoint;
using lifetrail::StagePlayer;
using lifetrail::Segment;
using lifetrail::SceneInstance;
using lifetrail::SegmentController;

// Reads only: a replayed run must not play differently with the inspector open.
void AddGameRows(InspectorRows& rows) {
    const SegmentController* controller = SceneInstance<SegmentController>::Find();
    // Any link from controller to lives may be missing, so each step passes null on and both rows
    // are still added, reading "None".
    const Segment* segment = controller ? controller->CurrentSegment().Get() : nullptr;
    rows.Add("Segment", segment ? segment->SegmentName() : "None");
    const StagePlayer* player = segment ? segment->SegmentPlayer().Get() : nullptr;
    const LifePoint* lives = player ? player->GetComponentInChildren<LifePoint>(true) : nullptr;
    rows.Add("Lives", lives ? std::to_string(lives->LifeCount) : "None");
}

}  // namespace

std::unique_ptr<InspectorOverlay> OpenInspector() {
    std::string error;
    std::unique_ptr<InspectorOverlay> inspector = InspectorOverlay::Open(AddGameRows, error);
    // A null result is not fatal here, but callers have to test for it before using the overlay.
    if (!inspector) LogError("lifetrail: play: " + error + "; no inspector in this run");
    return inspector;
}

}  // namespace lt::app
