#pragma once
// Life report records, authored data assets shared by every scene that names them.
//
// LifeReport is one life event; LifeReportSO a list of them. A level has one list holding its
// whole board (every event it can produce, in board order); one shared list collects the events
// earned during play, in the order earned, and outlives the scene until the end screen clears it.
//
// Assets are handed out read-only, yet these two change at run time (the earned list grows, the
// end screen writes the level total into a record's score); those members are mutable so the
// change is visible to every holder of the shared asset.

#include <vector>

#include "shell/game.h"

namespace lifetrail {

struct LifeReport {
    std::string report;          // typed into the event's box; empty: the record gets no box
    mutable int score = 0;       // the event's points, its sign picks the box's icons
    Vector2 position{0, 0};      // the box's place on the board, in board units
    bool isEnd = false;          // uses the end-box template
};

struct LifeReportSO {
    mutable std::vector<Asset<LifeReport>> LifeReports;  // duplicates allowed

    /// Appends at the end.
    void AddToLifeReports(const Asset<LifeReport>& lifeReport) const;
    /// Replaces the list with a new empty one.
    void ResetData() const;
};

}  // namespace lifetrail
