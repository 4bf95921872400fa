// Life report records: the shared earned list, sending, resetting, run-time scores.

#include <gtest/gtest.h>

#include "platform/data/data.h"
#include "segments/life_report.h"
#include "segments/life_reporter.h"
#include "support/log_capture.h"

namespace lifetrail::test {
namespace {

// Checks how life records are sent, kept and cleared in one shared list asset. Tests that need a
// scene call Load, pick a reporter by its object's name and send through it, then read the result
// through Earned, which loads the same asset path each time. The constructor sets the content root
// before a test loads anything, because scene and asset paths are relative to it. The engine is a
// fixture member, so every test begins with its own.
class LifeReportTest : public ::testing::Test {
protected:
    LifeReportTest() {
        SetLogToStandardError(false);
        Content().SetRoot(SHELL_FIXTURES);
    }
    ~LifeReportTest() override { SetLogToStandardError(true); }

    // The old scene is fetched first, because activeScene() would return the new one after the
    // switch. It is unloaded only once the new scene has taken its place, and the new objects are
    // activated last.
    void Load(const char* path) {
        PreparedScene prepared = PrepareScene(path);
        Scene& old = engine.activeScene();
        engine.SetActiveScene(*prepared.scene);
        engine.UnloadScene(old);
        Activate(prepared);
    }
    LifeReporter& Reporter(const char* name) { return *GameObject::Find(name)->GetComponent<LifeReporter>(); }
    const LifeReportSO& Earned() { return *Content().LoadAsset<LifeReportSO>("data/reports/earned.json"); }

    Engine engine;
    lt::test::LogCapture log;
};

TEST_F(LifeReportTest, SendingTwiceAppendsTheSameRecordTwice) {
    Load("scenes/reports.json");
    LifeReporter& gate = Reporter("SchoolGate");
    gate.SendLifeReport();
    gate.SendLifeReport();
    ASSERT_EQ(Earned().LifeReports.size(), 2u);
    EXPECT_EQ(Earned().LifeReports[0], gate.LifeReport());
    EXPECT_EQ(Earned().LifeReports[1], gate.LifeReport());
    EXPECT_EQ(gate.LifeReport()->report, "Finished school");
    EXPECT_EQ(gate.LifeReport()->score, 10);
}

TEST_F(LifeReportTest, TheEarnedListOutlivesTheSceneAndRunTimeScoresStayWritten) {
    Load("scenes/reports.json");
    Reporter("SchoolGate").SendLifeReport();
    // The score is written through the list entry, yet the reporter of the next scene reads 42
    // through its own reference, so both must lead to one record.
    Earned().LifeReports[0]->score = 42;  // the end screen writes a total into a record
    Load("scenes/reports_next.json");
    LifeReporter& next = Reporter("SchoolGate");
    EXPECT_EQ(next.LifeReport()->score, 42);
    next.SendLifeReport();
    // One entry comes from each scene, so unloading the first scene must not clear the list.
    EXPECT_EQ(Earned().LifeReports.size(), 2u);
}

TEST_F(LifeReportTest, ResetEmptiesTheListAndAnEmptyListStaysEmpty) {
    const LifeReportSO& earned = Earned();
    earned.ResetData();
    EXPECT_TRUE(earned.LifeReports.empty());
    Load("scenes/reports.json");
    Reporter("SchoolGate").SendLifeReport();
    earned.ResetData();
    EXPECT_TRUE(earned.LifeReports.empty());
}

TEST_F(LifeReportTest, ABoardListKeepsItsAuthoredOrder) {
    const LifeReportSO& board = *Content().LoadAsset<LifeReportSO>("data/reports/board.json");
    ASSERT_EQ(board.LifeReports.size(), 2u);
    EXPECT_EQ(board.LifeReports[0]->report, "Finished school");
    EXPECT_EQ(board.LifeReports[0]->position, Vector2(1, 2));
    EXPECT_FALSE(board.LifeReports[0]->isEnd);
    EXPECT_TRUE(board.LifeReports[1]->isEnd);
    EXPECT_EQ(board.LifeReports[1]->score, 0);
}

TEST_F(LifeReportTest, AReporterWithoutARecordStopsWithAClearErrorAndAddsNothing) {
    Load("scenes/reports.json");
    try {
        Reporter("Unset").SendLifeReport();
        // Reached only if the send returns normally, which would otherwise let the test pass
        // without checking the message.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "screens: LifeReporter on 'Unset': _lifeReport is not set");
    }
    // The error must come before the append, or an unset entry would stay in the list.
    EXPECT_TRUE(Earned().LifeReports.empty());
}

}  // namespace
}  // namespace lifetrail::test
