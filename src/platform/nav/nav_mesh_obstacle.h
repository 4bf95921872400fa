#pragma once
// NavMeshObstacle: a box or an upright capsule that, while enabled with carving on, cuts its
// footprint out of every surface mesh it overlaps (a shut gate). Enabling carves and disabling
// opens the way within the call; moving it, or switching carving, re-carves at the next update.
// Without carving the obstacle does nothing: agents only avoid each other.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace lt {

class NavMeshSurface;

class NavMeshObstacle : public Component {
public:
    enum class Shape { Box, Capsule };

    // Designer fields (local to the transform).
    Shape shape = Shape::Box;
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};       // box
    float radius = 0.5f;         // capsule
    float height = 2.0f;         // capsule
    bool carving = false;
    float carvingMoveThreshold = 0.1f;  // moves shorter than this keep the current hole

    bool isCarving() const { return !_carves.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSystem;

    struct Carve {
        Ref<NavMeshSurface> surface;
        uint32_t obstacle = 0;
    };
    std::vector<Carve> _carves;
    Vector3 _carvedPosition{0, 0, 0};
    uint64_t _carvedVersion = 0;
    bool _carved = false;  // carved at _carvedPosition, into every mesh it cuts there (maybe none)
};

}  // namespace lt
