#include "segments/life_reporter.h"

#include <stdexcept>

namespace lifetrail {

void LifeReporter::SendLifeReport() {
    // An empty entry would only fail later, on the end screen, far from the authoring mistake.
    if (!_lifeReport) throw std::runtime_error("screens: LifeReporter on '" + name() + "': _lifeReport is not set");
    _lifeReportSO->AddToLifeReports(_lifeReport);
}

LT_REGISTER_COMPONENT(LifeReporter, Component) {
    field("_lifeReportSO", &LifeReporter::_lifeReportSO).doc("the shared list of earned events");
    field("_lifeReport", &LifeReporter::_lifeReport).doc("the event this reporter records");
    method("SendLifeReport", &LifeReporter::SendLifeReport);
}

}  // namespace lifetrail
