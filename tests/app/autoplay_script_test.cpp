// Autoplay scripts: what a malformed one is told.

#include <gtest/gtest.h>

#include <fstream>

#include "autoplay/autoplay_script.h"
#include "support/temp_dir.h"

namespace lt::app {
namespace {

// A script text and a part of the error it must give.
struct ScriptCase {
    const char* text;
    const char* says;
};

// Messages count steps from 1: in the third case the first step is valid, so the problem is
// reported as step 2.
TEST(AutoplayScript, MalformedScriptsNameTheStepAndTheProblem) {
    const ScriptCase cases[] = {
        {R"({ "moves": [] })", "not a script"},
        {R"({ "steps": [ { "wait": -1 } ] })", "step 1: \"wait\" takes seconds"},
        {R"({ "steps": [ { "wait": 1 }, { "jump": "A" } ] })", "step 2: names no action"},
        {R"({ "steps": [ { "tap": "A", "walkTo": "B" } ] })", "step 1: names both"},
        {R"({ "steps": [ { "walkTo": "" } ] })", "step 1: \"walkTo\" takes an object path"},
        {R"({ "steps": [ { "tap": "A", "timeout": 0 } ] })", "step 1: \"timeout\" takes seconds"},
        {R"({ "steps": [ { "offer": "Panel", "watch": "Panel/Watch" } ] })", "step 1: \"offer\" needs"},
    };
    test::TempDir dir;
    for (const ScriptCase& c : cases) {
        // The temporary stream closes at the end of this statement, so the loader finds the whole
        // text; trunc drops the previous case's.
        std::ofstream(dir / "level.json", std::ios::trunc) << c.text;
        std::string error;
        EXPECT_FALSE(LoadAutoplayScript(dir / "level.json", error)) << c.text;
        // Just a fragment is matched, and both script and error are printed on failure.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(AutoplayScript, ReadsEveryKindWithItsDefaults) {
    test::TempDir dir;
    std::ofstream(dir / "level.json") << R"(// comments are allowed
        { "steps": [ { "tap": "HUD/Start" }, { "walkTo": "S/Apple", "within": 1.5, "timeout": 12 },
                     { "offer": "Map/Offer", "watch": "Map/Offer/W", "skip": "Map/Offer/S" } ] })";
    std::string error;
    const auto script = LoadAutoplayScript(dir / "level.json", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 3u);
    EXPECT_EQ(script->steps[0].kind, AutoplayStepKind::Tap);
    // Not given in the script, so this is the default for a tap; an offer has a shorter one, 3,
    // checked below.
    EXPECT_EQ(script->steps[0].timeout, 30);
    // 1.5 is exact in a float, so equality holds.
    EXPECT_EQ(script->steps[1].within, 1.5f);
    EXPECT_EQ(script->steps[1].timeout, 12);
    EXPECT_EQ(script->steps[2].timeout, 3);
    EXPECT_EQ(script->steps[2].skip, "Map/Offer/S");
}

}  // namespace
}  // namespace lt::app
