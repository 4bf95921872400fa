/*
 * Keeps one process-wide timing; references from the getter also show values set later.
 */
#include "platform/net/web_delivery.h"

#include <utility>

namespace lt {
namespace {

WebDeliveryTiming g_timing;

}  // namespace

void SetWebDeliveryTiming(WebDeliveryTiming timing) { g_timing = std::move(timing); }

const WebDeliveryTiming& CurrentWebDeliveryTiming() { return g_timing; }

}  // namespace lt
