/*
 * Registers the two references that the component's per-frame Update reads; both must be set.
 */
#include "player/collector_indicator_control.h"

namespace lifetrail {

LT_REGISTER_COMPONENT(CollectorIndicatorControl, Component) {
    field("Collector", &CollectorIndicatorControl::Collector);
    field("Indicator", &CollectorIndicatorControl::Indicator);
}

}  // namespace lifetrail
