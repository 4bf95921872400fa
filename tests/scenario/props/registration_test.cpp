// Designers place these props and name these operations in callbacks: each must be registered
// under its own name, with the argument its method takes.

#include <gtest/gtest.h>

#include "support/registration_check.h"

namespace lt {
namespace {

TEST(PropsRegistration, EveryDesignerCallableMethodIsRegisteredWithItsArgument) {
    const test::DesignerCallable table[] = {
        {"Glass_Panel", "Shatter", ArgKind::None},
        {"TitanicCollision", "StartCollision", ArgKind::None},
        {"GoblinBomb", "FireTween", ArgKind::None},
        {"GoblinBomb", "GrenadeTween", ArgKind::None},
        {"Gaizer", "FireRoutine", ArgKind::None},
        {"Gaizer", "SetActiveState", ArgKind::None},
        {"SampleGate", "OpenGate", ArgKind::None},
        {"BullGroup", "MoveGroup", ArgKind::None},
    };
    test::ExpectRegistered(table, {"DestroyableObstacle", "JewelerDeskDestroy", "Ball", "Water", "Hole"});
}

}  // namespace
}  // namespace lt
