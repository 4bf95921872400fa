#pragma once
// ImageShine: while enabled, a bright band sweeps across its object's Image, one sweep every
// `period` seconds of real time (a shine keeps running while the game is paused). It draws the
// image with a "ui_shine" material of its own and gives the image its earlier material back when
// disabled.
//
//   color     band colour; its alpha is the strength (white, 0.6)
//   width     band width in the image's uv units (0.15)
//   duration  seconds one sweep takes (0.6)
//   period    seconds from one sweep's start to the next (1.5; at least the duration)

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/data/reflect.h"

namespace lt {

class Image;
class Material;

class ImageShine : public Component {
    LT_REFLECT(ImageShine);

public:
    Color color{1, 1, 1, 0.6f};
    float width = 0.15f;
    float duration = 0.6f;
    float period = 1.5f;

    /// Where the band's centre is now, in uv units along the sweep; off the image between sweeps.
    float position() const { return _position; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Place();

    std::shared_ptr<Material> _shine;
    std::shared_ptr<Material> _previous;  // the image's material before the shine
    double _startedAt = 0;                // real time the first sweep began
    float _position = -1;
};

}  // namespace lt
