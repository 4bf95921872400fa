/*
 * Creates the wipe material on first request and returns the same one until a static reset drops
 * it.
 */
#include "segments/stage_screens.h"

namespace lifetrail {

namespace {
std::shared_ptr<Material> s_wipeMaterial;
const bool kWipeMaterialReset = RegisterStaticReset([] { s_wipeMaterial.reset(); });
}  // namespace

const std::shared_ptr<Material>& CircleWipeMaterial() {
    if (!s_wipeMaterial) s_wipeMaterial = std::make_shared<Material>("circle_wipe", "CircleWipe");
    return s_wipeMaterial;
}

}  // namespace lifetrail
