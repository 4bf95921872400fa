#pragma once
// CollectorIndicatorControl: shows Indicator exactly while Collector holds any item.

#include "player/collector.h"

namespace lifetrail {

class CollectorIndicatorControl : public Component {
    LT_REFLECT(CollectorIndicatorControl);

public:
    Ref<lifetrail::Collector> Collector;
    Ref<GameObject> Indicator;

protected:
    void Update() override { Indicator->SetActive(Collector->CollectableCount() > 0); }
};

}  // namespace lifetrail
