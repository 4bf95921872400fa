// The event-analytics catalogue: every call's event name and its parameters with their names,
// types and order, as the analytics service records them.

#include <gtest/gtest.h>

#include "service_launch.h"
#include "services/config/remote_config_manager.h"

namespace lifetrail {
namespace {

using P = EventParameter;
using I = std::int64_t;
using S = std::string;

struct CatalogueCase {
    // Takes the manager as an argument, so the table can be built before the manager and its
    // services exist.
    std::function<void(RemoteConfigManager&)> send;
    std::string name;
    std::vector<EventParameter> parameters;
};

// Values are variants, so two that hold different types are unequal even when the numbers agree:
// an integer 3 does not match a floating 3.0. Position counts too, as entries are compared index
// by index.
bool SameParameters(const std::vector<EventParameter>& a, const std::vector<EventParameter>& b) {
    // Also keeps b[i] within range when a is longer.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].value != b[i].value) return false;
    return true;
}

// Prints each name with the index of the type its value holds, so a failed comparison shows a
// wrong type, name or order; the values themselves are not printed.
std::string Describe(const std::vector<EventParameter>& parameters) {
    std::string text;
    for (const EventParameter& p : parameters)
        text += p.name + ":" + std::to_string(p.value.index()) + " ";
    return text;
}

TEST(AnalyticsCatalogueTest, EveryCallSendsItsNameAndParametersInOrder) {
    // The float arguments 2.5f, 12.5f and 0.25f are exact in binary, so widening them to double
    // leaves them equal to the expected values; 0.1f would not match 0.1. The duration event names
    // its level parameter levelNr where the other level and segment events use levelID, and it
    // sends its flag as text.
    const std::vector<CatalogueCase> catalogue = {
        {[](auto& m) { m.SendEvent("Order3_level05_Started"); }, "Order3_level05_Started", {}},
        {[](auto& m) { m.SendEventWithFloatParam("Order3_level05_seg_Completed_Duration", "duration", 2.5f); },
         "Order3_level05_seg_Completed_Duration", {P{"duration", 2.5}}},
        {[](auto& m) { m.SendLevelStartEvent(3, "level05"); }, "level_start",
         {P{"orderNr", I{3}}, P{"levelID", S{"level05"}}}},
        {[](auto& m) { m.SendLevelRestartEvent(3, "level05"); }, "level_restart",
         {P{"orderNr", I{3}}, P{"levelID", S{"level05"}}}},
        {[](auto& m) { m.SendLevelCompletedEvent(4, "level05"); }, "level_completed",
         {P{"orderNr", I{4}}, P{"levelID", S{"level05"}}}},
        {[](auto& m) { m.SendSegmentStartEvent(3, "level05", "School"); }, "segment_start",
         {P{"orderNr", I{3}}, P{"levelID", S{"level05"}}, P{"segmentID", S{"School"}}}},
        {[](auto& m) { m.SendSegmentCompleteEvent(3, "level05", "School"); }, "segment_complete",
         {P{"orderNr", I{3}}, P{"levelID", S{"level05"}}, P{"segmentID", S{"School"}}}},
        {[](auto& m) { m.SendSegmentLifeLostEvent(3, "level05", "School"); }, "segment_lifeLost",
         {P{"orderNr", I{3}}, P{"levelID", S{"level05"}}, P{"segmentID", S{"School"}}}},
        {[](auto& m) { m.SendSegmentDurationEvent(3, "level05", "School", 12.5f, true); }, "segment_duration",
         {P{"orderNr", I{3}}, P{"levelNr", S{"level05"}}, P{"segmentID", S{"School"}}, P{"duration", 12.5},
          P{"completed", S{"True"}}}},
        {[](auto& m) { m.SendSegmentDurationEvent(3, "level05", "School", 0.25f, false); }, "segment_duration",
         {P{"orderNr", I{3}}, P{"levelNr", S{"level05"}}, P{"segmentID", S{"School"}}, P{"duration", 0.25},
          P{"completed", S{"False"}}}},
        {[](auto& m) { m.SendAdRevenueEvent(0.125, "TestAds", "0123456789abcdef", "revive"); }, "AdRevenue",
         {P{"Currency", S{"USD"}}, P{"value", 0.125}, P{"Revenue", 0.125}, P{"NetworkName", S{"TestAds"}},
          P{"UnitIdentifier", S{"0123456789abcdef"}}, P{"Placement", S{"revive"}}}},
    };

    // Declared before the launch that uses it, so the folder is destroyed after the launch.
    lt::test::TempDir data;
    test::ServiceLaunch launch(data);
    auto& manager = GameObject::Create("RemoteConfig").AddComponent<RemoteConfigManager>();
    for (const CatalogueCase& c : catalogue) c.send(manager);

    const std::vector<RecordedEvent> sent = launch.Sent("analytics");
    // One event per call, in call order. The assertion stops the test on a mismatch, so sent[i]
    // below stays in range.
    ASSERT_EQ(sent.size(), catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(catalogue[i].name);
        EXPECT_EQ(sent[i].name, catalogue[i].name);
        EXPECT_TRUE(SameParameters(sent[i].parameters, catalogue[i].parameters))
            << "sent " << Describe(sent[i].parameters) << "expected " << Describe(catalogue[i].parameters);
    }
}

}  // namespace
}  // namespace lifetrail
