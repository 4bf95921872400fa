#pragma once
// `lifetrail check [CONTENT_DIR]`: loads every scene, template and data asset and reports each
// authoring mistake with its file and object path.

#include <filesystem>
#include <ostream>

#include "check/finding.h"

namespace lt::app {

/// Everything wrong with the content folder, in a fresh engine of its own.
Findings CheckContent(const std::filesystem::path& contentFolder);

/// Prints the findings and a summary; returns the exit status (0 clean, 1 findings).
int RunCheck(const std::filesystem::path& contentFolder, std::ostream& out);

}  // namespace lt::app
