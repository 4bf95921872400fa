// Cutscene steps name the actors' and spawners' operations: each must be registered under its own
// name, with the argument its method takes.

#include <gtest/gtest.h>

#include "support/registration_check.h"

namespace lt {
namespace {

TEST(CutsceneRegistration, EveryDesignerCallableMethodIsRegisteredWithItsArgument) {
    const test::DesignerCallable table[] = {
        {"CutsceneController", "StartCutscene", ArgKind::None},
        {"ActorController", "MoveToObject", ArgKind::Object},
        {"ActorController", "RotateToObject", ArgKind::Object},
        {"ActorController", "SetRotationAsTarget", ArgKind::Object},
        {"ActorController", "JumpToTarget", ArgKind::Object},
        {"ActorController", "SetAnimatorTrigger", ArgKind::String},
        {"ActorController", "OpenRagdollAfterDelay", ArgKind::Float},
        {"ActorController", "SetDuration", ArgKind::Float},
        {"CutsceneBulletSpawner", "SpawnBulletAndShoot", ArgKind::Object},
        {"CutsceneBulletSpawner", "SpawnBullet", ArgKind::Object},
        {"CutsceneBulletSpawner", "SetDuration", ArgKind::Float},
        {"CutsceneBulletSpawner", "SetDelay", ArgKind::Float},
    };
    test::ExpectRegistered(table, {});
}

}  // namespace
}  // namespace lt
