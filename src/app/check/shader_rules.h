#pragma once
// The shader half of the content check: every material read so far draws with a shader that is
// built in or made by the content folder's files, and those files compile (on an offscreen device
// when one can be made here; otherwise their uniforms are read and only the names are checked).

#include "check/finding.h"

namespace lt::app {

void CheckShaders(Findings& findings);

}  // namespace lt::app
