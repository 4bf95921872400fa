#pragma once
// SegmentGenerator (authoring): builds the skeleton of a new segment in the open scene: the
// segment object with its relay, resources, path baker, path surface and modifier, a join point,
// a "Statics" child, and one player and one gate from their templates; then it removes itself.
// Run from the authoring tools (a designer callback or a command naming the generator).

#include <string>

#include "shell/game.h"

namespace lifetrail {

class SegmentGenerator : public Component {
    LT_REFLECT(SegmentGenerator);

public:
    /// Builds the segment and destroys the generator's own object at once; not for use inside
    /// the engine's passes over objects.
    void GenerateSegment();

private:
    std::string _segmentName = "Segment_XX";
    std::string _playerTemplate;         // content path of the player's template
    std::string _sectionLoaderTemplate;  // content path of the gate's template
};

}  // namespace lifetrail
