#pragma once
// The game's text fields that name a template made only at run time (a bullet, a particle, a
// report box): each one set in a scene or template file must name a template that loads.

#include "check/finding.h"

namespace lt::app {

/// Looks through every scene and template file of the current content folder, placed
/// components and template overrides alike.
void CheckTemplateFields(Findings& findings);

}  // namespace lt::app
