#pragma once
// `lifetrail author links SCENE_FILE [--write]`: the empty links of a scene that the authoring
// aids fill, printed as the file would hold them, and with --write put into the file.

#include <filesystem>
#include <ostream>

namespace lt::app {

struct LinksOptions {
    std::filesystem::path scene;
    std::filesystem::path content;  // empty: the folder above the scene that holds a build list
    bool write = false;
};

/// Returns the exit status: 0 when every proposed link is in place (or there is none), 1 on an
/// error (the file is then unchanged) or when some link could not be written.
int RunAuthorLinks(const LinksOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lt::app
