#pragma once
// `lifetrail author segment SCENE_FILE --name NAME --player TEMPLATE --gate TEMPLATE`: the segment
// generator's skeleton added to a scene file: the segment object with its parts, a "Statics"
// child, the player and the gate placed from their templates at the origin, and the join point.

#include <filesystem>
#include <ostream>
#include <string>

namespace lt::app {

struct SegmentOptions {
    std::filesystem::path scene;
    std::filesystem::path content;  // empty: the folder above the scene that holds a build list
    std::string name;
    std::string playerTemplate, gateTemplate;  // content paths
};

/// Returns the exit status: 0 when the file holds the new segment, 1 on an error (the file is
/// then unchanged).
int RunAuthorSegment(const SegmentOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lt::app
