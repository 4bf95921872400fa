/*
 * Turns a press on the interface into a choice of map node. Update raycasts at the press position,
 * filters the hits by object name and passes the numbers to MapOpener in hit order. Start has to
 * run first, because it supplies the event system used for the raycast.
 */
#include "map/level_selection_controller.h"

#include <charconv>
#include <string>
#include <vector>

#include "map/map_opener.h"
#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

namespace lifetrail {
namespace {

// from_chars stops at the first character that does not fit, so comparing end with the text's end
// rejects "3b". Empty text and numbers too large for an int return an error code instead.
bool ParseInteger(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void LevelSelectionController::Start() { eventSystem = &UiSystem::Current().eventSystem(); }

void LevelSelectionController::Update() {
    if (!Input::GetPointerDown()) return;
    m_PointerEventData = PointerEventData{};
    m_PointerEventData.position = m_PointerEventData.pressPosition = Input::pointerPosition();
    std::vector<RaycastResult> hits;
    eventSystem->RaycastAll(m_PointerEventData.position, hits);
    // Names first: selecting redraws nodes, and the hits are only valid until the UI changes.
    std::vector<int> picked;
    for (const RaycastResult& hit : hits) {
        int n = 0;
        if (ParseInteger(hit.graphic->gameObject().name(), n)) picked.push_back(n);
    }
    if (picked.empty()) return;
    MapOpener* map = SceneInstance<MapOpener>::Find();
    if (!map) {
        LogError("map: LevelSelectionController on '" + gameObject().Path() + "': the scene has no MapOpener to select node " +
                 std::to_string(picked.front()));
        return;
    }
    // Each call redraws all the nodes, so with several numbered hits the last one decides what
    // stays marked.
    for (int n : picked) {
        selectedLevel = n;
        map->SelectSpecificNode(n);
    }
}

LT_REGISTER_COMPONENT(LevelSelectionController, Component) { field("selectedLevel", &LevelSelectionController::selectedLevel); }

}  // namespace lifetrail
