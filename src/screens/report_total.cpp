#include "screens/report_total.h"

#include <string>

#include "screens/level_end_panel.h"
#include "shell/scene_instance.h"

namespace lifetrail {

void ReportTotal::Start() {
    Required(_label.Get(), *this, "Text").gameObject().SetActive(false);
    if (LevelEndPanel* panel = SceneInstance<LevelEndPanel>::Find())
        panel->OnLifeReportsCompleted.Add(this, &ReportTotal::OnReportCompleted);
}

void ReportTotal::OnDestroy() {
    if (LevelEndPanel* panel = SceneInstance<LevelEndPanel>::Find())
        panel->OnLifeReportsCompleted.Remove(this, &ReportTotal::OnReportCompleted);
}

void ReportTotal::Update() {
    Text& label = Required(_label.Get(), *this, "Text");
    const bool show = _complete && _window && _window->activeInHierarchy();
    if (show != label.gameObject().activeSelf()) label.gameObject().SetActive(show);
    if (!show) return;
    // The line may still be on its way to the last box: the total follows the score, and the
    // text is made anew only when it changes.
    const int score = SceneInstance<LevelEndPanel>::Find()->GetScore();
    if (_shownScore && *_shownScore == score) return;
    _shownScore = score;
    label.SetText("TOTAL " + std::to_string(score));
}

LT_REGISTER_COMPONENT(ReportTotal, Component) {
    field("_window", &ReportTotal::_window).doc("the report's window: the total shows with it");
    field("_label", &ReportTotal::_label);
}

}  // namespace lifetrail
