#pragma once
// ReportTotal: the life report's total in large type, "TOTAL 35", shown from the moment the
// board zooms out (OnLifeReportsCompleted) while the report's window is up, following the score
// until the line's last box adds its own, so the score of the life just played reads at a glance
// however small the board's boxes get.

#include <optional>

#include "platform/ui/text.h"
#include "shell/game.h"

namespace lifetrail {

class ReportTotal : public Component {
    LT_REFLECT(ReportTotal);

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnReportCompleted() { _complete = true; }

    Ref<GameObject> _window;  // the report's window: the total shows with it
    Ref<Text> _label;
    bool _complete = false;
    std::optional<int> _shownScore;  // the score the label shows
};

}  // namespace lifetrail
