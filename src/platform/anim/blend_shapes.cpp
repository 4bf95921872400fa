/*
 * Keeps two parallel lists, shape names and weights, joined by index, with a version that the
 * setters raise so a reader can tell when to refresh.
 */
#include "platform/anim/blend_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace lt {

void BlendShapes::SetShapeNames(std::vector<std::string> names) {
    // Weights restart at 0 even for names that were there before.
    _names = std::move(names);
    _weights.assign(_names.size(), 0.0f);
    ++_version;
}

int BlendShapes::GetBlendShapeIndex(std::string_view name) const {
    auto at = std::find(_names.begin(), _names.end(), name);
    return at == _names.end() ? -1 : static_cast<int>(at - _names.begin());
}

const std::string& BlendShapes::GetBlendShapeName(int index) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    return index >= 0 && index < blendShapeCount() ? _names[index] : kNone;
}

void BlendShapes::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        LogError("anim: BlendShapes on '" + gameObject().Path() + "': SetBlendShapeWeight: index " +
                 std::to_string(index) + " is out of range (" + std::to_string(blendShapeCount()) + " shapes)");
        return;
    }
    // NaN has to be caught first: std::clamp would let it through, and since NaN differs from
    // itself the check below would raise the version on each call.
    float clamped = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 100.0f);
    if (_weights[index] == clamped) return;
    _weights[index] = clamped;
    ++_version;
}

float BlendShapes::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < blendShapeCount() ? _weights[index] : 0.0f;
}

LT_REGISTER_COMPONENT(BlendShapes, Component) {
    field("shapeNames", &BlendShapes::_names);
    field("weights", &BlendShapes::_weights);
}

}  // namespace lt
