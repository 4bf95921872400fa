#pragma once
// The engine core in one include: objects and handles, scenes, components and their lifecycle,
// the frame loop, time, routines, events, log, random numbers and math.

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/rect.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/static_reset.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
