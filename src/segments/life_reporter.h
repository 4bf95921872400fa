#pragma once
// LifeReporter: records one life event into the shared list of earned events (gates call it when
// they close behind the player).

#include "segments/life_report.h"
#include "shell/game.h"

namespace lifetrail {

class LifeReporter : public Component {
    LT_REFLECT(LifeReporter);

public:
    /// Appends this reporter's record to the earned list; twice sent, twice played back.
    void SendLifeReport();
    const Asset<::lifetrail::LifeReport>& LifeReport() const { return _lifeReport; }

private:
    Asset<LifeReportSO> _lifeReportSO;           // the shared list of earned events
    Asset<::lifetrail::LifeReport> _lifeReport;  // the event this reporter records
};

}  // namespace lifetrail
