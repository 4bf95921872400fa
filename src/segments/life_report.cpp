#include "segments/life_report.h"

namespace lifetrail {

void LifeReportSO::AddToLifeReports(const Asset<LifeReport>& lifeReport) const { LifeReports.push_back(lifeReport); }

void LifeReportSO::ResetData() const { LifeReports = {}; }

LT_REGISTER_RECORD(LifeReport) {
    field("report", &LifeReport::report);
    field("score", &LifeReport::score);
    field("position", &LifeReport::position);
    field("isEnd", &LifeReport::isEnd);
}

LT_REGISTER_RECORD(LifeReportSO) { field("LifeReports", &LifeReportSO::LifeReports); }

}  // namespace lifetrail
