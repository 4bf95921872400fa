#pragma once
// Ghost: on a ghost template, the point on the head bone where the afterlife's halo or horns go.
// Every ghost template carries that point ready made; TryFindPointAndLocate builds it on one that
// does not (an authoring tool; the game's flow never calls it).

#include "shell/game.h"

namespace lifetrail {

class Ghost : public Component {
    LT_REFLECT(Ghost);

public:
    static constexpr const char* kHeadBoneName = "mixamorig:Head";

    Ref<Transform> HeadAccessoryPoint() const { return _headAccessoryPoint; }
    /// Puts a "headPoint" object on the first "mixamorig:Head" of the ghost's tree (this object
    /// first, then its descendants in hierarchy order); nothing when there is none.
    void TryFindPointAndLocate();

private:
    Ref<Transform> _headAccessoryPoint;
};

}  // namespace lifetrail
