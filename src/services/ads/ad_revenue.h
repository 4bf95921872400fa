#pragma once
// The revenue report every ad format makes when an ad pays.

#include "platform/sdk/ad_types.h"

namespace lifetrail {

/// To the attribution service (source: the mediation service, in "USD") and as the "AdRevenue"
/// analytics event, when the remote-configuration object exists.
void ReportAdRevenue(const lt::AdInfo& adInfo);

}  // namespace lifetrail
