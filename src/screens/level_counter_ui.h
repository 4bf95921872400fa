#pragma once
// LevelCounterUI: the level number label, "#" and the stored current level, set on its first frame.

#include "platform/ui/text.h"
#include "shell/game.h"

namespace lifetrail {

class LevelCounterUI : public Component {
    LT_REFLECT(LevelCounterUI);

protected:
    void Start() override;

private:
    Ref<Text> _currentLevelText;
};

}  // namespace lifetrail
