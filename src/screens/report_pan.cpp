/*
 * Sweeps the report camera back and forth along the board once the report is complete. The panel's
 * event makes OnReportCompleted work out the range and the delay, and Update then moves the camera
 * between _low and _high.
 */
#include "screens/report_pan.h"

#include <algorithm>

#include "screens/level_end_panel.h"
#include "screens/life_report_box.h"
#include "shell/scene_instance.h"

namespace lifetrail {

void ReportPan::Start() {
    if (LevelEndPanel* panel = SceneInstance<LevelEndPanel>::Find())
        panel->OnLifeReportsCompleted.Add(this, &ReportPan::OnReportCompleted);
}

void ReportPan::OnDestroy() {
    if (LevelEndPanel* panel = SceneInstance<LevelEndPanel>::Find())
        panel->OnLifeReportsCompleted.Remove(this, &ReportPan::OnReportCompleted);
}

void ReportPan::OnReportCompleted() {
    const LevelEndPanel& panel = *SceneInstance<LevelEndPanel>::Find();
    if (!_camera || panel.LifeReportBoxes().empty()) return;
    const LifeReportBox& last = *panel.LifeReportBoxes().back();
    const float end = (last.report ? last.report->position.x : 0) * panel.xOffset;
    const float middle = end * 0.5f;  // where the zoom-out leaves the camera
    // With the end at 4120 and a margin of 500 the range is 500 to 3620. With the end at 0 both
    // limits are 0, so _panning stays false.
    _low = std::min(middle, _margin);
    _high = std::max(middle, end - _margin);
    // The panel's zoom-out tween moves the same camera, so panning waits until its time has
    // passed.
    _wait = panel.cameraZoomOutTime;
    _panning = _high > _low;
}

void ReportPan::Update() {
    if (!_panning || !_camera) return;
    const float dt = Time::deltaTime();
    if (_wait > 0) {
        _wait -= dt;
        return;
    }
    Vector3 at = _camera->localPosition();
    at.x += _direction * _speed * dt;
    if (at.x <= _low || at.x >= _high) {
        // Clamping puts an overshoot back on the limit before the direction turns.
        at.x = std::clamp(at.x, _low, _high);
        _direction = -_direction;
    }
    _camera->SetLocalPosition(at);
}

LT_REGISTER_COMPONENT(ReportPan, Component) {
    field("_camera", &ReportPan::_camera).doc("the report camera");
    field("_speed", &ReportPan::_speed).range(0, 10000).doc("pan speed, board units per second");
    field("_margin", &ReportPan::_margin).range(0, 10000).doc("board units kept inside the first and the last column");
}

}  // namespace lifetrail
