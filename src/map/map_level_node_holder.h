#pragma once
// MapLevelNodeHolder: the decorative path images of the map, dim until the path is opened.

#include <string_view>
#include <vector>

#include "shell/game.h"

namespace lt {
class Image;
}

namespace lifetrail {

class MapLevelNodeHolder : public Component {
    LT_REFLECT(MapLevelNodeHolder);

public:
    static constexpr const char* kClosedColor = "578012";
    static constexpr const char* kOpenColor = "FFF0B3";

    /// "RRGGBB" or "RRGGBBAA" (alpha 255 when absent), any "#" and "0x" ignored. Anything else
    /// logs an error and gives opaque black.
    static Color HexToColor(std::string_view hex);

    /// Colours the images open one after another, in list order, over openTime in all.
    Routine OpenNodes(float openTime);
    void OpenNodesInstant();

protected:
    void Start() override;

private:
    std::vector<Ref<Image>> _mapLevelNodes;
};

}  // namespace lifetrail
