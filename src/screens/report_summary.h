#pragma once
// ReportSummary: once the life report zooms out (OnLifeReportsCompleted), the board's boxes glide
// into a grid that fills the report's zoomed-out window, read row by row in the order of the life
// (by board column), as large as the window allows: a board of any width is read whole, without
// panning. The travelling line is put away with its trail, which no longer joins the moved boxes.

#include "platform/render/scene/camera.h"
#include "shell/game.h"

namespace lifetrail {

class ReportSummary : public Component {
    LT_REFLECT(ReportSummary);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnReportCompleted();

    Ref<Camera> _camera;     // the report camera, for its field of view
    Ref<GameObject> _line;   // the travelling line and its trail
    float _gap = 60;         // board units between boxes, before scaling
    float _fill = 0.92f;     // share of the window the grid may take
    float _maxScale = 2;     // a small board's boxes grow no larger
};

}  // namespace lifetrail
