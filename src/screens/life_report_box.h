#pragma once
// LifeReportBox: one box of the end screen's life report board. It starts invisible; the board's
// reveal fades its background and text in, and the line's arrival types the record's sentence
// and shows the score icon (positive, negative, or none for zero).
//
// The last box of the board shows the sign of the level's total instead of its own score. The
// total is kept in the box: the record is a shared asset that outlives the scene, and writing the
// total into it would make a replay count the old total as that record's score.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/scene/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "segments/life_report.h"
#include "shell/game.h"

namespace lifetrail {

class LifeReportBox : public Component {
    LT_REFLECT(LifeReportBox);

public:
    /// The record this box shows (set by the end screen).
    Asset<LifeReport> report;

    Ref<Text> choiceText;                                   // the typed sentence
    Ref<Image> scoreImage;                                  // the score icon
    Ref<Image> sunburstImage;                               // optional highlight of a revealed box
    Ref<Image> backgroundImage;                             // the box background
    std::vector<std::shared_ptr<Sprite>> scoreSprites;      // 0 positive, 1 negative
    std::vector<std::shared_ptr<Sprite>> backgroundSprites; // 0 positive, 1 negative, 2 zero

    /// Sets the record and applies its score icons.
    void SetLifeReport(const Asset<LifeReport>& incomingReport);
    /// Score icon and background by the sign of the shown score; the icon stays transparent.
    void SetScore();
    /// Fades the background to white and the text to black, 0.3 s each.
    void RevealBox();
    /// The line has arrived: the last box takes the level's total, then the text is typed over
    /// revealTime, the icon fades in and the highlight is switched on.
    void Reveal(float revealTime, bool isLast);
    /// The score whose sign the icons show: the record's, or the total on the last box.
    int ShownScore() const { return _shownScore; }
    /// The record's sentence as the box types it: on two lines when one is wider than the label.
    std::string ShownText() const;

protected:
    void Start() override;

private:
    Routine TypeText(float revealTime);

    int _shownScore = 0;
};

}  // namespace lifetrail
