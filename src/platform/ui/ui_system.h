#pragma once
// UiSystem: the UI's part of the engine. It knows the screen size, keeps the enabled canvases,
// owns the event system (which it feeds with each frame's pointer events right after input is
// read) and resolves every canvas's layout in its frame update.
//
// The app sets the screen size from the window; the renderer installs a font-backed text
// measurer and the main camera's projection (for waypoint markers).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/screen_projector.h"
#include "platform/ui/text_measurer.h"

namespace lt {

class Canvas;

class UiSystem final : public EngineSystem {
public:
    static constexpr int kOrder = 900;  // after tweens and animation, which move elements
    static UiSystem& Current() { return Engine::Current().GetSystem<UiSystem>(); }

    UiSystem();
    void FrameUpdate(float deltaTime, float unscaledDeltaTime) override;

    Vector2Int screenSize() const { return _screenSize; }
    /// Sizes below 1 pixel are refused with an error line.
    void SetScreenSize(Vector2Int size);

    /// Root canvases that are enabled, lowest sort order first (draw order; hits go the other way).
    std::vector<Canvas*> SortedCanvases() const;
    /// Resolves the layout of every enabled canvas now.
    void ForceUpdateCanvases();

    const TextMeasurer& textMeasurer() const { return *_textMeasurer; }
    void SetTextMeasurer(std::shared_ptr<const TextMeasurer> measurer);
    /// The main camera's projection, or null before one is set.
    const ScreenProjector* worldProjector() const { return _worldProjector.get(); }
    void SetWorldProjector(std::shared_ptr<const ScreenProjector> projector) { _worldProjector = std::move(projector); }

    EventSystem& eventSystem() { return _eventSystem; }

    // For Canvas.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    Vector2Int _screenSize{828, 1792};
    std::vector<Ref<Canvas>> _canvases;  // in the order they were enabled
    // Whether each canvas sits inside another, as of _nestingVersion of the hierarchy: parents
    // are walked again only after an object changed parent or components, or the list changed.
    mutable std::vector<bool> _nested;
    mutable uint64_t _nestingVersion = UINT64_MAX;
    bool IsEnabledRoot(size_t index) const;
    std::shared_ptr<const TextMeasurer> _textMeasurer;
    std::shared_ptr<const ScreenProjector> _worldProjector;
    EventSystem _eventSystem;
};

}  // namespace lt
