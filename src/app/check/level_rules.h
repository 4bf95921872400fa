#pragma once
// The game half of the content check: what the game relies on in a loaded (not activated) scene
// but does not check itself, because a missing piece only stops the operation that uses it.

#include "check/content_files.h"
#include "check/finding.h"

namespace lt::app {

/// Every rule for one scene: level requirements for build indices from the first level on, node
/// data on the map, and in every scene level orders, gates against their templates and the event
/// and counter names listeners use. `sceneCount` is the build list's length.
void CheckScene(const LoadedScene& scene, int sceneCount, Findings& findings);

/// Every segment data asset read so far: its portrait is a readable image and its ghost a
/// template with a Ghost on its top object, as the info panel and the afterlife load them.
void CheckSegmentData(Findings& findings);

/// A level order text of the bundled configuration: every entry must name a level scene.
void CheckLevelOrderText(const std::string& file, const std::string& text, int sceneCount, Findings& findings);

}  // namespace lt::app
