// Designers name these components and methods in scene files and callbacks: each must be
// registered under its own name, with the argument its method takes.

#include <gtest/gtest.h>

#include "support/registration_check.h"

namespace lt {
namespace {

TEST(ChaseRegistration, EveryDesignerCallableMethodIsRegisteredWithItsArgument) {
    const test::DesignerCallable table[] = {
        {"Chaser", "EnableChasing", ArgKind::None},
        {"Chaser", "StopChasing", ArgKind::None},
        {"ChaseTarget", "Caught", ArgKind::None},
        {"TagRunner", "EnableAI", ArgKind::None},
        {"TagRunner", "Tag", ArgKind::None},
        {"RobberRunner", "EnableAI", ArgKind::None},
        {"RobberRunner", "Tag", ArgKind::None},
        {"NpcPoliceJumper", "JumpOverPlayer", ArgKind::Object},
    };
    test::ExpectRegistered(table, {"Tagger", "RobberCatcher"});
}

}  // namespace
}  // namespace lt
