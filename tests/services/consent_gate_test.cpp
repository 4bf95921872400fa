// The player's consent over the outside services: nothing is recorded for upload before the
// answer, a refusal keeps the analytics, progression and attribution services silent, declined
// personalisation marks every ad shown, and a change (from the settings, mid-level) applies at once.

#include <gtest/gtest.h>

#include "service_launch.h"
#include "services/consent_gate.h"
#include "shell/consent.h"

namespace lifetrail::test {
namespace {

class ConsentGateTest : public ::testing::Test {
protected:
    ConsentGateTest() {
        FollowConsent();
        Services& services = *launch.services;
        services.progression.Initialize();
        services.attribution.Start({"abcdef123456", AttributionEnvironment::Sandbox, {}, true});
        services.ads.Initialize(std::string(86, 'k'));
        launch.Step(1);
    }
    /// One event to each analytics service; how many of them were recorded.
    int SendOneOfEach() {
        const size_t before = Collected();
        Services& services = *launch.services;
        services.analytics.LogEvent("level_start");
        services.progression.AddDesignEvent("Order1_level01_Started");
        services.attribution.TrackEvent("int123");
        return static_cast<int>(Collected() - before);
    }
    size_t Collected() const {
        return launch.Sent("analytics").size() + launch.Sent("progression").size() + launch.Sent("attribution").size();
    }
    /// Shows one interstitial until it closes; the "show" record it left.
    RecordedEvent ShowAnAd() {
        Services& services = *launch.services;
        services.ads.interstitial.Load("0123456789abcdef");
        EXPECT_TRUE(launch.StepUntil([&] { return services.ads.interstitial.IsReady("0123456789abcdef"); }));
        services.ads.interstitial.Show("0123456789abcdef", "");
        RecordedEvent shown;
        for (RecordedEvent& event : launch.Sent("ads"))
            if (event.name == "show") shown = std::move(event);
        launch.Step(300);
        return shown;
    }
    static bool MarkedNonPersonalised(const RecordedEvent& shown) {
        for (const EventParameter& p : shown.parameters)
            if (p.name == "nonPersonalised") return std::get<bool>(p.value);
        return false;
    }

    lt::test::TempDir data;
    ServiceLaunch launch{data};
};

TEST_F(ConsentGateTest, NothingIsRecordedBeforeTheAnswerNorAfterARefusal) {
    EXPECT_EQ(SendOneOfEach(), 0);
    EXPECT_EQ(Collected(), 0u);  // not the start-ups either
    EXPECT_TRUE(MarkedNonPersonalised(ShowAnAd()));

    Consent::Answer(false, false);
    EXPECT_EQ(SendOneOfEach(), 0);

    Consent::Answer(true, true);
    EXPECT_EQ(SendOneOfEach(), 3);
    EXPECT_FALSE(MarkedNonPersonalised(ShowAnAd()));
}

TEST_F(ConsentGateTest, AChangeMidLevelAppliesFromTheNextEventOn) {
    struct Step {
        bool analytics, personalisedAds;
        int recorded;
    };
    const Step steps[] = {{true, true, 3}, {false, true, 0}, {true, false, 3}, {false, false, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("analytics ") + (step.analytics ? "on" : "off") + ", ads " +
                     (step.personalisedAds ? "personalised" : "not"));
        Consent::Answer(step.analytics, step.personalisedAds);
        EXPECT_EQ(SendOneOfEach(), step.recorded);
        EXPECT_EQ(MarkedNonPersonalised(ShowAnAd()), !step.personalisedAds);
    }
}

}  // namespace
}  // namespace lifetrail::test
