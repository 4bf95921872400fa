#pragma once
// Instantiate: a copy of an object tree or of a template.
//
// Only serialised fields travel (through the registry); the rest keep their declared initial
// values. References into the copied tree point at the copies, others keep their target. The
// copy's root is named "<name>(Clone)"; Awake and OnEnable of its active part run inside the
// call, Start before its first Update. An inactive original gives an inactive copy.
// With a parent only, the original's local placement is kept under the parent; with a position
// and rotation, those are world values. Bad input throws DataError and leaves nothing behind.

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/data/template.h"

namespace lt {

GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject& Instantiate(const Template& original, Transform* parent = nullptr);
GameObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace lt
