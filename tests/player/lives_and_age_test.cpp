// The revive offer at the last life, losses while it is undecided, a blink without flashes, the
// age label of a stage and a character's hit points.

#include "platform/ui/text.h"
#include "player/health.h"
#include "player/life_point.h"
#include "player/player_movement.h"
#include "player_fixture.h"
#include "segments/life_report.h"
#include "screens/revive_panel.h"

namespace lifetrail::test {
namespace {

class LastLife : public PlayerTest {
protected:
    LastLife() {
        LoadLevel("walk.json");
        Run(1.0f);
    }
    LifePoint& lives() { return *Object("S1/Player/Lives").GetComponent<LifePoint>(); }
    bool callbackRan() { return Object("S1/LifeLost").activeSelf(); }
    bool panelShown() { return Object("Revive/Box").activeSelf(); }
};

TEST_F(LastLife, LosingItOffersTheReviveAndIgnoresFurtherLossesUntilDecided) {
    lives().LoseLifePoint();
    EXPECT_EQ(lives().LifeCount, 0);
    EXPECT_FALSE(callbackRan());
    EXPECT_TRUE(panelShown());
    const std::string lostEvent = SegmentAt("S1").GetSegmentTag() + "_LifeLost";

    lives().LoseLifePoint();  // a second failure under the open panel
    lives().LoseLifePoint();
    EXPECT_EQ(lives().LifeCount, 0);
    EXPECT_FALSE(callbackRan());
    EXPECT_EQ(log.Count(" Life Lost"), 1);
    EXPECT_EQ(log.Count("life lost while the revive offer is pending; ignored"), 2);
    EXPECT_EQ(RecordedNamed(lostEvent).size(), 2u);  // the progression and the analytics event, once

    lives().TaskOnRewardedSuccess();  // the advertisement paid out
    EXPECT_EQ(lives().LifeCount, 1);
    EXPECT_TRUE(callbackRan());
    lives().LoseLifePoint();  // decided: the next loss counts and offers again
    EXPECT_EQ(lives().LifeCount, 0);
    EXPECT_EQ(log.Count(" Life Lost"), 2);
}

TEST_F(LastLife, RejectingTheReviveFailsTheStageAndRecordsTheEntry) {
    LifePoint& lives = this->lives();  // the failed stage's player leaves its hierarchy
    lives.LoseLifePoint();
    Run(4.3f);  // the reject button shows 0.7 + 3.5 s after the offer
    ASSERT_TRUE(Object("Revive/Box/Reject").activeSelf());
    SceneInstance<RevivePanel>::Find()->TaskOnRejectButton();
    EXPECT_TRUE(SegmentAt("S1").IsFailed);
    EXPECT_FALSE(panelShown());
    const auto& earned = Content().LoadAsset<LifeReportSO>("data/earned.json")->LifeReports;
    ASSERT_FALSE(earned.empty());
    EXPECT_EQ(earned.back()->report, "Gave up");
    lives.LoseLifePoint();  // the offer was decided: counted again
    EXPECT_EQ(lives.LifeCount, -1);
}

TEST_F(LastLife, WithoutFlashesTheIconShowsAtOnceGrowsAndShrinksAwayWithoutAPause) {
    GameObject& icon = Object("S1/Player/Lives/Icon");
    PlayerMovement& player = *Object("S1/Player").GetComponent<PlayerMovement>();
    lives().ShowLifePoint();
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_TRUE(player.CanMove());
    Run(0.78f);
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1);
    Run(0.2f);
    EXPECT_GT(icon.transform().localScale().x, 1.5f);
    Run(0.28f);
    EXPECT_FALSE(icon.activeSelf());
}

class AgeLabel : public PlayerTest {
protected:
    AgeLabel() { LoadLevel("walk.json"); }
    static std::string Label(const std::string& stage) {
        return Object(stage + "/Player/Age/Label").GetComponent<Text>()->text();
    }
};

TEST_F(AgeLabel, FirstStageShowsItsOwnAgeThroughoutThenGoes) {
    Run(0.02f);
    std::vector<std::string> shown;
    for (int i = 0; i < 7; ++i) {
        shown.push_back(Label("S1"));
        Run(0.2f);
    }
    EXPECT_EQ(shown, std::vector<std::string>(7, "AGE: 18"));
    EXPECT_TRUE(Object("S1/Player/Age").activeSelf());
    Run(0.32f);  // counting for 1.4 s, gone 0.2 s later
    EXPECT_FALSE(Object("S1/Player/Age").activeSelf());
}

TEST_F(AgeLabel, NextStageCountsFromThePreviousAgeAndKeepsItsWorldRotation) {
    Run(1.0f);
    Segment& next = SegmentAt("S2");
    next.SegmentBeforeStart();
    EXPECT_FALSE(Object("S2/Player/Age/Label").GetComponent<Text>()->enabled());
    next.SegmentStart(true);
    EXPECT_TRUE(Object("S2/Player/Age/Label").GetComponent<Text>()->enabled());
    EXPECT_EQ(Label("S2"), "AGE: 18");
    Transform& age = Object("S2/Player/Age").transform();
    Run(kFrame);  // its first frame fixes the rotation it keeps
    const Quaternion held = age.rotation();
    std::vector<int> ages{std::stoi(Label("S2").substr(5))};
    for (int i = 0; i < 69; ++i) {
        Object("S2/Player").transform().Rotate(Vector3(0, 5, 0));
        Run(kFrame);
        ages.push_back(std::stoi(Label("S2").substr(5)));
    }
    EXPECT_TRUE(std::is_sorted(ages.begin(), ages.end()));
    EXPECT_EQ(ages.back(), 25);
    EXPECT_LT(ages[ages.size() / 2], 25);
    EXPECT_NEAR(Angle(age.rotation(), held), 0, 1e-2f);
}

class Hits : public PlayerTest {
protected:
    Hits() { LoadLevel("walk.json"); }
};

TEST_F(Hits, TheHitThatReachesZeroReportsTheDeathOnce) {
    struct Mourner : Component {
        std::vector<int> deaths;  // the hit points left when each death was reported
        void Mourn(Health& dying) { deaths.push_back(dying.HitPoints()); }
    };
    Health& health = *Object("Dummy").GetComponent<Health>();
    Mourner& mourner = GameObject::Create("Mourner").AddComponent<Mourner>();
    health.OnDeath.Add(&mourner, &Mourner::Mourn);
    std::vector<bool> dead;
    for (int hit = 0; hit < 4; ++hit) {
        health.Damage();
        dead.push_back(Object("Dummy/Dead").activeSelf());
    }
    EXPECT_EQ(dead, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(mourner.deaths, std::vector<int>{0});
    EXPECT_EQ(health.HitPoints(), -1);
}

}  // namespace
}  // namespace lifetrail::test
