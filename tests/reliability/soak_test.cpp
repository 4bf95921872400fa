// Soak: one fixture level loaded 200 times in one process, its connection probe raising the
// overlay each time, leaves the engine with as many objects, event handlers and running routines
// as after the first load. The counts are printed for the record.

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/data/data.h"
#include "service_launch.h"
#include "services/connectivity/internet_connection_checker.h"
#include "support/log_capture.h"

namespace lifetrail {
namespace {

struct EngineCounts {
    size_t objects = 0, handlers = 0, routines = 0;
    bool operator==(const EngineCounts&) const = default;
};

EngineCounts Count(Engine& engine) {
    return {engine.objectCount(), engine.handlerCount(), engine.routines().RunningCount()};
}

TEST(Soak, TwoHundredLevelLoadsLeaveNoObjectHandlerOrRoutineBehind) {
    constexpr int kLoads = 200;
    lt::test::TempDir data;
    test::ServiceLaunch launch(data);
    lt::test::LogCapture log;  // each load's start-up lines
    Content().SetRoot(SOAK_FIXTURES);

    EngineCounts first;
    for (int load = 1; load <= kLoads; ++load) {
        SceneManagement().LoadScene(0);
        launch.Step(2);
        // The probe of a segment start: the overlay goes up and holds the game paused.
        launch.engine.ForEachObject([](GameObject& object) {
            if (auto* checker = object.GetComponent<InternetConnectionChecker>()) checker->CheckConnection();
            return true;
        });
        launch.Step(5);
        if (load == 1) {
            ASSERT_EQ(SceneManagement().activeSceneName(), "level") << (log.Errors().empty() ? "" : log.Errors().front());
            first = Count(launch.engine);
        }
    }
    const EngineCounts last = Count(launch.engine);
    std::printf("soak: after 1 load: %zu objects, %zu handlers, %zu routines; "
                "after %d loads: %zu objects, %zu handlers, %zu routines\n",
                first.objects, first.handlers, first.routines, kLoads, last.objects, last.handlers, last.routines);
    EXPECT_EQ(last, first);
}

}  // namespace
}  // namespace lifetrail
