/*
 * Appends to and empties a list kept inside a shared asset, and registers the fields of both
 * record types.
 */
#include "segments/life_report.h"

namespace lifetrail {

// Can be const because LifeReports is mutable; the new entry shows up for every holder of the same
// list asset.
void LifeReportSO::AddToLifeReports(const Asset<LifeReport>& lifeReport) const { LifeReports.push_back(lifeReport); }

void LifeReportSO::ResetData() const { LifeReports = {}; }

LT_REGISTER_RECORD(LifeReport) {
    field("report", &LifeReport::report).doc("typed into the event's box; empty: the record gets no box");
    field("score", &LifeReport::score).range(-1000, 1000).doc("the event's points; the sign picks the box's icons");
    field("position", &LifeReport::position).doc("the box's place on the board, in board units");
    field("isEnd", &LifeReport::isEnd).doc("uses the end-box template");
}

LT_REGISTER_RECORD(LifeReportSO) { field("LifeReports", &LifeReportSO::LifeReports); }

}  // namespace lifetrail
