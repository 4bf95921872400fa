#pragma once
// Per-object material overrides set from designer callbacks through a property block (the block
// replaces a renderer's other per-object overrides; shared materials stay as they are).

#include <vector>

#include "platform/render/scene/renderer.h"
#include "shell/game.h"

namespace lifetrail {

/// Paints every listed renderer with _color ("_BaseColor").
class ColorPropertyChanger : public Component {
    LT_REFLECT(ColorPropertyChanger);

public:
    void ChangeColor();

private:
    std::vector<Ref<Renderer>> _renderer;
    Color _color = Color::White();
    MaterialPropertyBlock _mpb;
};

/// Removes the shine of its renderer ("_Width2" to 0), as a collectible's shine removal does.
class MaterialChanger : public Component {
    LT_REFLECT(MaterialChanger);

public:
    void SetMaterial();

protected:
    void Awake() override;

private:
    MaterialPropertyBlock _mpb;
    Ref<Renderer> _renderer;  // on the same object, else the first among its children
};

}  // namespace lifetrail
