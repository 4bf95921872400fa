#pragma once
// ReportPan: once the life report has zoomed out (OnLifeReportsCompleted, then the zoom's own
// time), pans the report camera slowly along the board and back, again and again, so a board
// wider than the window stays readable: the zoom-out is set close enough to read the boxes
// (LevelEndPanel.cameraZoomOutZPosition) and the pan shows the rest. The camera's x runs between
// _margin inside the first and the last column (not past the middle when the board is narrow).

#include "shell/game.h"

namespace lifetrail {

class ReportPan : public Component {
    LT_REFLECT(ReportPan);

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnReportCompleted();

    Ref<Transform> _camera;  // the report camera
    float _speed = 700;      // board units per second
    float _margin = 1100;    // board units kept inside the first and the last column

    bool _panning = false;
    float _wait = 0;        // seconds left of the zoom-out
    float _low = 0, _high = 0;
    float _direction = -1;  // towards the first column first
};

}  // namespace lifetrail
