// Designers place the characters and name their operations in callbacks: each must be registered
// under its own name, with the argument its method takes.

#include <gtest/gtest.h>

#include "support/registration_check.h"

namespace lt {
namespace {

TEST(CharacterRegistration, EveryDesignerCallableMethodIsRegisteredWithItsArgument) {
    const test::DesignerCallable table[] = {
        {"Patrol", "StartPatrol", ArgKind::None},
        {"Patrol", "EnablePatrol", ArgKind::None},
        {"Patrol", "StartRunAnimation", ArgKind::None},
        {"BullyTarget", "ForceRagdoll", ArgKind::None},
        {"NpcSalesman", "SelectCar", ArgKind::None},
        {"NpcSalesman", "SelectHelicopter", ArgKind::None},
        {"NpcSalesman", "SelectYacht", ArgKind::None},
        {"NpcSalesman", "RedColor", ArgKind::None},
        {"NpcSalesman", "BlueColor", ArgKind::None},
        {"NpcSalesman", "GreenColor", ArgKind::None},
        {"NpcSalesman", "SpawnVehicleAtPlayerPos", ArgKind::None},
        {"AstronautMovement", "DisableJump", ArgKind::None},
    };
    test::ExpectRegistered(table, {"Bully", "BullyTargetEnv", "Vehicle"});
}

}  // namespace
}  // namespace lt
