// Designers place the mini-game props and name their operations in callbacks: each must be
// registered under its own name, with the argument its method takes.

#include <gtest/gtest.h>

#include "support/registration_check.h"

namespace lt {
namespace {

TEST(MinigameRegistration, EveryDesignerCallableMethodIsRegisteredWithItsArgument) {
    const test::DesignerCallable table[] = {
        {"SlotMachine", "RotateSlots", ArgKind::None},
        {"SlotMachine", "SetAsWinMachine", ArgKind::None},
        {"SlotMachine", "DisableMachine", ArgKind::None},
        {"MachineCoins", "PopCoin", ArgKind::None},
        {"Sauna", "StartSauna", ArgKind::None},
        {"Tree", "GrowTree", ArgKind::None},
        {"Farmer", "EnableMovement", ArgKind::None},
        {"DrinkAnimation", "PlayDrinkAnimation", ArgKind::None},
        {"Electrocute", "StartAnimations", ArgKind::None},
        {"AwardFall", "EnablePhysics", ArgKind::None},
    };
    test::ExpectRegistered(table, {"FirePlace"});
}

}  // namespace
}  // namespace lt
