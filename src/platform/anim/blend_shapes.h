#pragma once
// BlendShapes: the named shape weights of a skinned mesh, 0..100 each, in the mesh's shape order.
// The renderer reads them (and version() to notice changes); this component only keeps them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/data/reflect.h"

namespace lt {

class BlendShapes : public Component {
    LT_REFLECT(BlendShapes);

public:
    /// The mesh's shapes in index order; every weight starts at 0.
    void SetShapeNames(std::vector<std::string> names);
    int blendShapeCount() const { return static_cast<int>(_names.size()); }
    /// -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    const std::string& GetBlendShapeName(int index) const;

    /// Clamped to 0..100; an index out of range logs an error and changes nothing.
    void SetBlendShapeWeight(int index, float weight);
    /// 0 for an index out of range.
    float GetBlendShapeWeight(int index) const;
    const std::vector<float>& weights() const { return _weights; }

    /// Bumped on every change of a weight or of the shapes.
    uint64_t version() const { return _version; }

protected:
    /// Gives every shape a weight: those a file left out start at 0.
    void Awake() override { _weights.resize(_names.size(), 0.0f); }

private:
    std::vector<std::string> _names;
    std::vector<float> _weights;
    uint64_t _version = 1;
};

}  // namespace lt
