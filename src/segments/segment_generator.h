#pragma once
// SegmentGenerator (authoring): builds the skeleton of a new segment in the open scene: the
// segment object with its relay, resources, path baker, path surface and modifier, a join point,
// a "Statics" child, and one player and one gate from their templates; then it removes itself.
// Run from a designer callback; `lifetrail author segment` writes the same skeleton into a scene file.

#include <array>
#include <string>
#include <string_view>

#include "shell/game.h"

namespace lifetrail {

/// What a new segment is made of, for the generator and for the authoring command that writes
/// the same skeleton into a scene file.
struct SegmentSkeleton {
    /// The components of the segment's object after its Segment, by registered name, in order.
    static constexpr std::array<std::string_view, 5> kParts{"EventTransferObject", "ResourceManager", "PathBaker",
                                                            "NavMeshSurface", "NavMeshModifier"};
    static constexpr std::string_view kJoinPoint = "SegmentJoinPoint";  // a top object
    static constexpr std::string_view kStatics = "Statics";             // a child at the origin
};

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
