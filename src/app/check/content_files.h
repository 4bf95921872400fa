#pragma once
// The file half of the content check, knowing nothing of the game: every scene of the build list,
// every other scene, template and typed data asset loads, every JSON file parses, and every sound
// decodes.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "check/finding.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template.h"

namespace lt::app {

struct LoadedScene {
    std::string file;
    int buildIndex = -1;  // -1 for a scene outside the build list
    PreparedScene prepared;
};

/// The content paths of every .json file below the folder, in name order.
std::vector<std::string> JsonFilesUnder(const std::filesystem::path& root);

/// Makes a copy of the template under an inactive holder (every field value read, as play reads
/// them when it makes one, but no creation call), shows its top object to `look`, and destroys it.
/// Throws DataError.
void InspectCopy(const Template& original, const std::function<void(GameObject&)>& look = {});

/// Decodes every sound file of the content folder and every clip a loaded file named (call after
/// LoadContentFiles); each that cannot be read is a finding.
void CheckAudioFiles(Findings& findings);

/// Loads what the current engine's content folder holds (nothing is activated). Errors go to
/// `findings`; the scenes that loaded are returned in build order, then the others.
std::vector<LoadedScene> LoadContentFiles(Findings& findings);

}  // namespace lt::app
