/*
 * Colours the map's path images from hexadecimal constants. Start paints them closed; afterwards
 * OpenNodes fades them open one by one, or OpenNodesInstant does it in a single pass. Both go
 * through HexToColor, which strips prefixes and reads the channels with ReadByte.
 */
#include "map/map_level_node_holder.h"

#include <charconv>
#include <string>

#include "platform/ui/image.h"
#include "shell/owned_tween.h"

namespace lifetrail {
namespace {

void EraseAll(std::string& text, std::string_view piece) {
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) text.erase(at, piece.size());
}

// Succeeds only if the whole piece is hexadecimal, and maps 0-255 to 0-1: "80" is 128, giving
// about 0.502.
bool ReadByte(std::string_view digits, float& channel) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    channel = static_cast<float>(value) / 255.0f;
    return true;
}

}  // namespace

Color MapLevelNodeHolder::HexToColor(std::string_view hex) {
    std::string digits(hex);
    EraseAll(digits, "0x");
    EraseAll(digits, "#");
    Color color = Color::Black();
    const bool sized = digits.size() == 6 || digits.size() == 8;
    const std::string_view text(digits);
    // The length test comes first, so the substr calls stay within the text. With six digits alpha
    // is not read and keeps the value from Color::Black().
    if (sized && ReadByte(text.substr(0, 2), color.r) && ReadByte(text.substr(2, 2), color.g) &&
        ReadByte(text.substr(4, 2), color.b) && (digits.size() == 6 || ReadByte(text.substr(6, 2), color.a)))
        return color;
    LogError("map: MapLevelNodeHolder: HexToColor: \"" + std::string(hex) +
             "\" is not 6 or 8 hexadecimal digits; using opaque black");
    return Color::Black();
}

void MapLevelNodeHolder::Start() {
    const Color closed = HexToColor(kClosedColor);
    for (const Ref<Image>& image : _mapLevelNodes) image->SetColor(closed);
}

Routine MapLevelNodeHolder::OpenNodes(float openTime) {
    const Color open = HexToColor(kOpenColor);
    // Each image gets an equal share: 10 images over 2 s take 0.2 s each, and the next fade starts
    // once that time has passed. With an empty list the quotient is not finite, but the loop that
    // uses it does not run.
    const float step = openTime / static_cast<float>(_mapLevelNodes.size());
    for (const Ref<Image>& image : _mapLevelNodes) {
        OwnedBy(*this, Tween::ToColor(*image, open, step));
        co_await Seconds(step);
    }
}

void MapLevelNodeHolder::OpenNodesInstant() {
    const Color open = HexToColor(kOpenColor);
    for (const Ref<Image>& image : _mapLevelNodes) image->SetColor(open);
}

LT_REGISTER_COMPONENT(MapLevelNodeHolder, Component) {
    field("_mapLevelNodes", &MapLevelNodeHolder::_mapLevelNodes);
    method("OpenNodes", &MapLevelNodeHolder::OpenNodes);
    method("OpenNodesInstant", &MapLevelNodeHolder::OpenNodesInstant);
}

}  // namespace lifetrail
