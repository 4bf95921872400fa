// Designers name these components and methods in scene files and callbacks: each must be
// registered under its own name, with the argument its method takes.

#include <gtest/gtest.h>

#include "support/registration_check.h"

namespace lt {
namespace {

// Scene files and callbacks refer to these names as plain text, so the compiler cannot notice when
// a rename breaks them. A method renamed, removed or given another parameter type has to be
// changed here and in the scenes that call it.
TEST(InteractionRegistration, EveryDesignerCallableMethodIsRegisteredWithItsArgument) {
    // Each row holds the component type, the method name and the kind of argument. Float and Int
    // are kept apart: ScaleObject takes a fraction such as 0.5, while ChangeBlendShape takes a
    // whole weight such as 50. A new method that designers may call needs its own row.
    const test::DesignerCallable table[] = {
        {"Interactable", "Interact", ArgKind::None},
        {"Interactable", "DisableInteraction", ArgKind::None},
        {"TriggerInteractant", "DisableInteraction", ArgKind::None},
        {"DistanceCheckInteractant", "EnableDistanceCheck", ArgKind::None},
        {"ConditionOutputCleaner", "ClearInteractables", ArgKind::None},
        {"ObjectActivator", "ActivateObjects", ArgKind::None},
        {"ObjectDisabler", "DisableObjects", ArgKind::None},
        {"ComponentEnabler", "EnableComponent", ArgKind::None},
        {"ComponentDisabler", "DisableComponent", ArgKind::None},
        {"ObjectScaler", "ScaleObject", ArgKind::Float},
        {"ObjectRotationChanger", "RotateObject", ArgKind::None},
        {"RotationChanger", "ResetRotation", ArgKind::None},
        {"PositionChanger", "ChangePosition", ArgKind::None},
        {"RotationToObject", "RotateToObject", ArgKind::None},
        {"SelfRotator", "RotateToSelf", ArgKind::Object},
        {"ScaleAnimation", "FireScaleAnimation", ArgKind::None},
        {"ScaleAnimation", "FireScaleWithDelay", ArgKind::None},
        {"AnimationTrigger", "TriggerAnimation", ArgKind::String},
        {"AnimationMaskChanger", "SetWeight", ArgKind::None},
        {"AnimationMaskChanger", "SetWeightConst", ArgKind::None},
        {"AnimationMaskChanger", "ResetWeight", ArgKind::None},
        {"BlendShapeChanger", "ChangeBlendShape", ArgKind::Int},
        {"ColorPropertyChanger", "ChangeColor", ArgKind::None},
        {"MaterialChanger", "SetMaterial", ArgKind::None},
        {"ParticleSpawner", "SpawnParticleAtPoint", ArgKind::None},
        {"SpeechBubble", "OpenBubble", ArgKind::None},
        {"SpeechBubble", "CloseBubble", ArgKind::None},
        {"GenericTweenEvent", "StartTween", ArgKind::None},
        {"GenericTweenEvent", "StopTween", ArgKind::None},
    };
    // These four have no row in the table because no callable method is expected of them, so they
    // are listed by type name alone. A component that gains its first callable method should move
    // from here into the table.
    test::ExpectRegistered(table, {"DistanceChecker", "FaceCamera", "GenericTweenUI", "GenericTweenWorld"});
}

}  // namespace
}  // namespace lt
