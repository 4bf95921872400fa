// Soak on the real content: the first level loaded again and again in one process, as the program
// plays it, leaves the engine with as many objects, event handlers and running routines as after
// the first load, and the process no larger than after a few loads. The counts are printed for the
// record.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/level_session.h"

namespace lt {
namespace {

#ifdef SOAK_SANITIZED
// The sanitizer's quarantine keeps freed memory resident, so the resident size says nothing there
// (its leak check does); fewer loads keep the run short.
constexpr int kLoads = 40;
constexpr bool kChecksMemory = false;
#else
constexpr int kLoads = 200;
constexpr bool kChecksMemory = true;
#endif
constexpr int kFramesPerLoad = 10;
constexpr int kWarmUpLoads = 5;
// The allocator settles about 1.5 MB above the warm-up within 200 loads and stays there for 1000; a
// leak of 16 kB a load goes past this.
constexpr size_t kResidentToleranceKb = 3 * 1024;
// A timed routine of the long-lived services may be running as a load starts.
constexpr size_t kRoutineSlack = 1;

struct Footprint {
    size_t objects = 0, handlers = 0, routines = 0, residentKb = 0;
};

size_t ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

Footprint Measure(Engine& engine) {
    return {engine.objectCount(), engine.handlerCount(), engine.routines().RunningCount(), ResidentKb()};
}

void Print(const char* when, const Footprint& f) {
    std::printf("soak: %s: %zu objects, %zu handlers, %zu routines, %zu kB resident\n", when, f.objects,
                f.handlers, f.routines, f.residentKb);
}

TEST(LevelSoak, ReloadingTheFirstLevelLeavesNothingBehind) {
    // The data folder in memory when the system has one: the stored settings flush on every level
    // start, and on a busy disk those flushes, not the loads, would take the time.
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", /*overwrite=*/1);
    std::string error;
    std::unique_ptr<bench::LevelSession> session = bench::LevelSession::Start(gpu::Backend::Null, error);
    ASSERT_TRUE(session) << error;

    Footprint first, warm, last;
    for (int load = 1; load <= kLoads; ++load) {
        session->LoadLevel();
        // Counted as the level starts, before play adds its own objects and routines, which are
        // left behind only when the next load still finds them.
        const Footprint loaded = Measure(session->engine());
        if (load == 1) first = loaded;
        if (load == kWarmUpLoads) warm = loaded;
        last = loaded;
        for (int frame = 0; frame < kFramesPerLoad; ++frame) {
            ASSERT_TRUE(session->Autoplay()) << "load " << load << ": " << session->failure();
            session->engine().Step(bench::LevelSession::kFrameTime);
        }
        ASSERT_EQ(session->firstError(), "") << "load " << load;
    }
    Print("after 1 load", first);
    Print(("after " + std::to_string(kLoads) + " loads").c_str(), last);
    EXPECT_EQ(last.objects, first.objects);
    EXPECT_EQ(last.handlers, first.handlers);
    EXPECT_LE(last.routines, first.routines + kRoutineSlack);
    if (kChecksMemory) {
        EXPECT_LE(last.residentKb, warm.residentKb + kResidentToleranceKb);
    }
}

}  // namespace
}  // namespace lt
