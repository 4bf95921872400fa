#include "screens/report_total.h"

#include <string>

#include "screens/level_end_panel.h"
#include "segments/scene_requirement.h"

namespace lifetrail {

void ReportTotal::Start() {
    Required(_label.Get(), "Text").gameObject().SetActive(false);
    if (LevelEndPanel* panel = LevelEndPanel::Instance().Get())
        panel->OnLifeReportsCompleted.Add(this, &ReportTotal::OnReportCompleted);
}

void ReportTotal::OnDestroy() {
    if (LevelEndPanel* panel = LevelEndPanel::Instance().Get())
        panel->OnLifeReportsCompleted.Remove(this, &ReportTotal::OnReportCompleted);
}

void ReportTotal::Update() {
    Text& label = Required(_label.Get(), "Text");
    const bool show = _complete && _window && _window->activeInHierarchy();
    if (show != label.gameObject().activeSelf()) label.gameObject().SetActive(show);
    if (!show) return;
    // The line may still be on its way to the last box: the total follows the score, and the
    // text is made anew only when it changes.
    const int score = LevelEndPanel::Instance()->GetScore();
    if (_shownScore && *_shownScore == score) return;
    _shownScore = score;
    label.SetText("TOTAL " + std::to_string(score));
}

LT_REGISTER_COMPONENT(ReportTotal, Component) {
    field("_window", &ReportTotal::_window);
    field("_label", &ReportTotal::_label);
}

}  // namespace lifetrail
