// Designers name the body effects and their operations in scene files and callbacks: each must be
// registered under its own name, with the argument its method takes.

#include <gtest/gtest.h>

#include "platform/data/registry.h"

namespace lt {
namespace {

TEST(BodyRegistration, EveryDesignerCallableMethodIsRegisteredWithItsArgument) {
    struct Callable {
        const char* type;
        const char* method;
        ArgKind argument;
    };
    const Callable table[] = {
        {"PlayerRagdoll", "EnableRagdoll", ArgKind::Bool},
        {"PlayerRagdoll", "EnableAndForceRagdoll", ArgKind::None},
        {"PlayerRagdoll", "DisableRestrictiveComponents", ArgKind::None},
        {"PlayerSqueeze", "SetPlayer", ArgKind::None},
        {"PlayerTaggerAnimation", "PlayTagAnimation", ArgKind::None},
        {"PlayerChanger", "DisableOldPlayer", ArgKind::None},
        {"PlayerChanger", "EnableNewPlayer", ArgKind::None},
        {"PlayerChanger", "ChangeSegmentPlayer", ArgKind::None},
    };
    for (const Callable& c : table) {
        const TypeInfo* type = FindType(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        const MethodInfo* method = type->FindMethod(c.method);
        ASSERT_NE(method, nullptr) << c.type << "." << c.method;
        EXPECT_EQ(method->argument, c.argument) << c.type << "." << c.method;
    }
    for (const char* placedOnly : {"TailGroupManager", "TailPart", "PlayerTextureChanger"})
        EXPECT_NE(FindType(placedOnly), nullptr) << placedOnly;
}

}  // namespace
}  // namespace lt
