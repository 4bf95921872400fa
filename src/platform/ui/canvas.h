#pragma once
// Canvas: the root of a UI tree, on an object created with a RectTransform.
//
// Screen space (overlay): the canvas covers the screen and is drawn over the 3D view. Its scale
// factor turns canvas units into pixels: constant, or (scale with screen size) the reference
// resolution matched by width (0), by height (1) or in between, on a log scale as phones expect:
//   scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
// World space: the canvas is placed like any object and its rectangle is its sizeDelta in world
// units; the event system ray-casts it through the main camera.
//
// Canvases draw and receive pointer events in ascending sort order (higher on top); equal orders
// go by the order they were enabled in. Nested canvases are ordinary elements of their parent's.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/data/reflect.h"

namespace lt {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
    LT_REFLECT(Canvas);

public:
    CanvasRenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    bool isScreenSpace() const { return _renderMode == CanvasRenderMode::ScreenSpaceOverlay; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    CanvasScaleMode scaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode);
    /// The factor used in constant pixel size mode.
    void SetConstantScaleFactor(float factor);
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    /// Pixels per canvas unit, for the current screen size.
    float scaleFactor() const;
    /// The screen in pixels, as the UI system knows it.
    Vector2 screenSize() const;
    RectTransform& rectTransform() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ConstantPixelSize;
    float _constantScaleFactor = 1;
    Vector2 _referenceResolution{800, 600};
    float _matchWidthOrHeight = 0;
};

}  // namespace lt
