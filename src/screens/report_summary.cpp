/*
 * Rearranges the report's boxes into a grid when the level end panel signals that its reports are
 * complete. The handler orders the boxes by board x, works out how much of the board the
 * zoomed-out window covers, asks LayOutReportGrid for centres and one common scale, and starts a
 * move and a scale tween for each box. The tweens last the panel's own cameraZoomOutTime and aim
 * at the camera's final position, not its current one.
 */
#include "screens/report_summary.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "screens/level_end_panel.h"
#include "screens/life_report_box.h"
#include "screens/report_grid.h"
#include "shell/owned_tween.h"
#include "shell/scene_instance.h"

namespace lifetrail {

void ReportSummary::Start() {
    if (LevelEndPanel* panel = SceneInstance<LevelEndPanel>::Find())
        panel->OnLifeReportsCompleted.Add(this, &ReportSummary::OnReportCompleted);
}

void ReportSummary::OnDestroy() {
    if (LevelEndPanel* panel = SceneInstance<LevelEndPanel>::Find())
        panel->OnLifeReportsCompleted.Remove(this, &ReportSummary::OnReportCompleted);
}

void ReportSummary::OnReportCompleted() {
    const LevelEndPanel& panel = *SceneInstance<LevelEndPanel>::Find();
    // The camera supplies the field of view, and boxes.front() below needs at least one box.
    if (!_camera || panel.LifeReportBoxes().empty()) return;
    if (_line) _line->SetActive(false);

    std::vector<LifeReportBox*> boxes;
    for (const Ref<LifeReportBox>& box : panel.LifeReportBoxes()) boxes.push_back(box.Get());
    // Stable, so boxes that share a column x keep the panel's order.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const LifeReportBox* a, const LifeReportBox* b) { return a->report->position.x < b->report->position.x; });

    // What the zoomed-out window shows of the board: the middle of the camera's view, one
    // texel of the render texture per window unit.
    const Vector3 camera = panel.ZoomedOutCameraPosition();
    // The view's height at the board is 2 * |z| * tan(fov / 2), with the board taken to lie at z =
    // 0. For z = -1000 and a field of 90 degrees that is 2000 board units; a texture 1000 texels
    // high would give 2 units per texel.
    const float boardPerTexel = 2 * std::abs(camera.z) * std::tan(glm::radians(_camera->fieldOfView) / 2) /
                                static_cast<float>(LevelEndPanel::kRenderTextureHeight);
    const Vector2 area = LevelEndPanel::ZoomedOutWindowSize() * boardPerTexel * _fill;
    // The first box stands for the size of them all; 800 by 250 serves when it has no
    // RectTransform.
    const RectTransform* first = AsRectTransform(&boxes.front()->transform());
    const Vector2 boxSize = first ? first->size() : Vector2(800, 250);
    const ReportGrid grid = LayOutReportGrid(static_cast<int>(boxes.size()), boxSize, _gap, area, _maxScale);

    const float time = panel.cameraZoomOutTime;
    for (size_t i = 0; i < boxes.size(); ++i) {
        Transform& box = boxes[i]->transform();
        // Grid centres are offsets from the camera's x and y; each box keeps its own depth.
        const Vector3 to(camera.x + grid.centres[i].x, camera.y + grid.centres[i].y, box.localPosition().z);
        OwnedBy(*this, Tween::LocalMove(box, to, time));
        OwnedBy(*this, Tween::Scale(box, grid.scale, time));
    }
}

LT_REGISTER_COMPONENT(ReportSummary, Component) {
    field("_camera", &ReportSummary::_camera);
    field("_line", &ReportSummary::_line);
    field("_gap", &ReportSummary::_gap).range(0, 1000).doc("board units between the grid's boxes");
    field("_fill", &ReportSummary::_fill).range(0.1, 1).doc("share of the zoomed-out window the grid takes");
    field("_maxScale", &ReportSummary::_maxScale).range(0.1, 10).doc("largest scale of a box");
}

}  // namespace lifetrail
