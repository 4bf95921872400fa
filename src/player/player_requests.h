#pragma once
// What the player asks of the folders above it, as narrow interfaces they fill in: the revive
// panel that opens at zero lives, and the bodies whose contact squeezes the player and its tail.

#include "shell/scene_instance.h"

namespace lifetrail {

class LifePoint;

/// The revive panel (RevivePanel), found on use.
class ReviveOffer {
public:
    virtual ~ReviveOffer() = default;
    /// Offers a revive to lives that have reached zero.
    virtual void ShowRevivePanel(LifePoint& lifePoint) = 0;
};

/// A body whose contact squeezes the player and squashes its tail (the dealer's Vehicle).
class SqueezingBody {
public:
    virtual ~SqueezingBody() = default;
};

}  // namespace lifetrail
