// Designers name the body effects and their operations in scene files and callbacks: each must be
// registered under its own name, with the argument its method takes.

#include <gtest/gtest.h>

#include "support/registration_check.h"

namespace lt {
namespace {

TEST(BodyRegistration, EveryDesignerCallableMethodIsRegisteredWithItsArgument) {
    const test::DesignerCallable table[] = {
        {"PlayerRagdoll", "EnableRagdoll", ArgKind::Bool},
        {"PlayerRagdoll", "EnableAndForceRagdoll", ArgKind::None},
        {"PlayerRagdoll", "DisableRestrictiveComponents", ArgKind::None},
        {"PlayerSqueeze", "SetPlayer", ArgKind::None},
        {"PlayerTaggerAnimation", "PlayTagAnimation", ArgKind::None},
        {"PlayerChanger", "DisableOldPlayer", ArgKind::None},
        {"PlayerChanger", "EnableNewPlayer", ArgKind::None},
        {"PlayerChanger", "ChangeSegmentPlayer", ArgKind::None},
    };
    test::ExpectRegistered(table, {"TailGroupManager", "TailPart", "PlayerTextureChanger"});
}

}  // namespace
}  // namespace lt
