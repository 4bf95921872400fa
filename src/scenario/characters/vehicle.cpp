/*
 * Adds 36 units/s downwards to whatever velocity the body already has, once, on the first frame.
 */
#include "scenario/characters/vehicle.h"

namespace lifetrail {
namespace {
const Vector3 kDropVelocity{0, -36, 0};
}  // namespace

void Vehicle::Start() { Ref<Rigidbody>(GetComponent<Rigidbody>())->AddForce(kDropVelocity, ForceMode::VelocityChange); }

LT_REGISTER_COMPONENT(Vehicle, Component) {}

}  // namespace lifetrail
