/*
 * Takes one box from invisible to typed out. SetLifeReport stores the record and picks the sprites
 * from the sign of _shownScore, RevealBox fades in the background and text, and Reveal types the
 * sentence when the line arrives. On the last box Reveal first replaces _shownScore with the
 * panel's total and picks the sprites again, so the panel must have added this box's score by
 * then.
 */
#include "screens/life_report_box.h"

#include "screens/level_end_panel.h"
#include "shell/game_sounds.h"
#include "shell/owned_tween.h"

namespace lifetrail {

namespace {

constexpr float kFadeTime = 0.3f;
const Color kInvisibleWhite(1, 1, 1, 0);
const Color kInvisibleBlack(0, 0, 0, 0);

/// Byte offsets where the UTF-8 characters of `text` begin, so typing never splits one.
std::vector<size_t> CharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    // Bytes of the form 10xxxxxx continue a character and are skipped: "é!" is C3 A9 21 in hex, so
    // the starts are 0 and 2.
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

}  // namespace

void LifeReportBox::Start() {
    backgroundImage->SetColor(kInvisibleWhite);
    scoreImage->SetColor(kInvisibleWhite);
    choiceText->SetColor(kInvisibleBlack);
}

void LifeReportBox::SetLifeReport(const Asset<LifeReport>& incomingReport) {
    report = incomingReport;
    _shownScore = report->score;
    SetScore();
}

void LifeReportBox::SetScore() {
    scoreImage->SetEnabled(true);
    scoreImage->SetColor(kInvisibleBlack);
    if (_shownScore > 0) {
        scoreImage->SetSprite(scoreSprites.at(0));
        backgroundImage->SetSprite(backgroundSprites.at(0));
    } else if (_shownScore < 0) {
        scoreImage->SetSprite(scoreSprites.at(1));
        backgroundImage->SetSprite(backgroundSprites.at(1));
    } else {
        // Reveal still fades the icon's colour for a zero score; disabling the image is what keeps
        // it hidden.
        scoreImage->SetEnabled(false);
        backgroundImage->SetSprite(backgroundSprites.at(2));
    }
}

void LifeReportBox::RevealBox() {
    OwnedBy(*this, Tween::ToColor(*backgroundImage, Color::White(), kFadeTime));
    OwnedBy(*this, Tween::ToColor(*choiceText, Color::Black(), kFadeTime));
}

void LifeReportBox::Reveal(float revealTime, bool isLast) {
    if (isLast) {
        _shownScore = SceneInstance<LevelEndPanel>::Require(*this).currentScore;
        SetScore();
    }
    // TypeText appends to the label's current text, so the label must be empty before it starts.
    choiceText->SetText("");
    PlayGameSound(GameSound::ReportBox);
    StartRoutine(TypeText(revealTime));
    OwnedBy(*this, Tween::ToColor(*scoreImage, Color::White(), kFadeTime));
    if (sunburstImage) sunburstImage->SetEnabled(true);
}

Routine LifeReportBox::TypeText(float revealTime) {
    const std::string text = report->report;
    const std::vector<size_t> starts = CharacterStarts(text);
    const float perCharacter = revealTime / static_cast<float>(starts.size());
    // Each character is due at its own time from the start, so waits that end on frame
    // boundaries do not add up: the whole text takes revealTime.
    const float begin = Time::time();
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        choiceText->SetText(choiceText->text() + text.substr(starts[i], end - starts[i]));
        const float nextDue = begin + perCharacter * static_cast<float>(i + 1);
        // With 30 characters in 0.3 s one is due every 0.01 s. A frame at 0.033 s finds the third,
        // due at 0.03 s, already late, so the fourth is added in that same frame. The last
        // character skips this branch and waits out its time.
        if (i + 1 < starts.size() && Time::time() >= nextDue) continue;  // a slow frame: catch up now
        co_await Seconds(nextDue - Time::time());
    }
}

LT_REGISTER_COMPONENT(LifeReportBox, Component) {
    field("report", &LifeReportBox::report);
    field("choiceText", &LifeReportBox::choiceText).doc("the typed sentence");
    field("scoreImage", &LifeReportBox::scoreImage).doc("the score icon");
    field("sunburstImage", &LifeReportBox::sunburstImage).doc("optional highlight of a revealed box");
    field("backgroundImage", &LifeReportBox::backgroundImage).doc("the box background");
    field("scoreSprites", &LifeReportBox::scoreSprites).doc("0 positive, 1 negative");
    field("backgroundSprites", &LifeReportBox::backgroundSprites).doc("0 positive, 1 negative, 2 zero");
    method("RevealBox", &LifeReportBox::RevealBox);
}

}  // namespace lifetrail
