#pragma once
// LevelSelectionController: picks a node by tapping it. On every press of the primary pointer it
// casts the pointer against the user interface; each hit object whose name is a whole integer n
// selects node n on the map.

#include "platform/ui/pointer_handlers.h"
#include "shell/game.h"

namespace lt {
class EventSystem;
}

namespace lifetrail {

class LevelSelectionController : public Component {
    LT_REFLECT(LevelSelectionController);

public:
    int selectedLevel = 0;

protected:
    void Start() override;
    void Update() override;

private:
    EventSystem* eventSystem = nullptr;  // the UI's, taken on the first frame; lives as long as the engine
    PointerEventData m_PointerEventData;  // the last press
};

}  // namespace lifetrail
