#pragma once
// The physics module: rigid bodies, colliders, triggers, contacts, ignore pairs, materials,
// joints and the ragdoll puppet, simulated by Bullet one step per engine fixed step.

#include "platform/physics/character_joint.h"    // ball joint with swing and twist limits
#include "platform/physics/collider.h"           // collider base: trigger flag, material, bounds
#include "platform/physics/collider_shapes.h"    // box, sphere, capsule and mesh colliders
#include "platform/physics/collision.h"          // what contact callbacks receive
#include "platform/physics/physic_material.h"    // friction and bounciness
#include "platform/physics/physics_queries.h"    // ray, sphere cast, overlap; ignore pairs
#include "platform/physics/physics_world.h"      // the step and the pair rule for events
#include "platform/physics/ragdoll_puppet.h"     // kinematic / active / dead rigs
#include "platform/physics/rigidbody.h"          // mass, velocity, forces, kinematic flag
