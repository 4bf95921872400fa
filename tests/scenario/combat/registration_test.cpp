// Designers place these fighters and name these operations in callbacks: each must be registered
// under its own name, with the argument its method takes.

#include <gtest/gtest.h>

#include "support/registration_check.h"

namespace lt {
namespace {

TEST(CombatRegistration, EveryDesignerCallableMethodIsRegisteredWithItsArgument) {
    const test::DesignerCallable table[] = {
        {"EnemyMeleeAttacker", "EnableMovement", ArgKind::None},
        {"EnemyShooterMovement", "EnableMovement", ArgKind::None},
        {"EnemyShooter", "Fire", ArgKind::Object},
        {"AutoShooter", "EnableShooting", ArgKind::None},
        {"AutoShooter", "DisableShooting", ArgKind::None},
        {"MoveBulletToTarget", "SetTarget", ArgKind::Object},
        {"EnemyRagdoll", "DirectionalForce", ArgKind::Object},
        {"EnemyRagdoll", "EnableAndForceRagdoll", ArgKind::None},
        {"EnemyRagdoll", "DisableRestrictiveComponents", ArgKind::None},
        {"NpcRagdoll", "EnableRagdoll", ArgKind::Object},
    };
    test::ExpectRegistered(table, {"Bullet"});
}

}  // namespace
}  // namespace lt
