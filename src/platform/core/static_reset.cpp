/*
 * Runs registered reset functions in the order they were added.
 */
#include "platform/core/static_reset.h"

#include <vector>

namespace lt {
namespace {
// Created on first use, so static initialisers in other files can register in any order.
std::vector<StaticResetFn>& Resets() {
    static std::vector<StaticResetFn> resets;
    return resets;
}
}  // namespace

bool RegisterStaticReset(StaticResetFn fn) {
    Resets().push_back(fn);
    return true;
}

void RunStaticResets() {
    for (StaticResetFn fn : Resets()) fn();
}

}  // namespace lt
