#pragma once
// CounterEnabler: the on-screen progress counter of a level's HUD, "value / maximum". Each
// segment start shows it (moved in, faded in, value 0) or hides it (moved out, faded out, value
// kept); designer callbacks advance it, and the text pops and turns green at the maximum (only
// while shown: a drop-off of a stage without a counter still reports to it).

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lifetrail {


class CounterEnabler : public Component {
    LT_REFLECT(CounterEnabler);

public:
    /// The last CounterEnabler created counts.
    static constexpr InstanceRule kInstanceRule = InstanceRule::LastKept;

    Ref<GameObject> counterObject;  // the panel; carries an Image
    Ref<Text> counterText;
    int counterValue = 0;
    int maxCounterValue = 0;        // set by each segment start that shows the counter

    void EnableCounter();
    void DisableCounter();
    /// Adds value to the count, refreshes the text and pops it.
    void SetCounterText(int value);
    /// Shows the number of items the drop-off point now holds, and pops it.
    void SetCounterTextCollectable(int collectionCount);
    /// Sets the count to 0 without refreshing the text.
    void ResetCounter() { counterValue = 0; }

protected:
    void Awake() override { SceneInstance<CounterEnabler>::Register(*this); }

private:
    void RefreshText();
    void Pop();
    void FadeTo(Graphic& graphic, Color to, float duration);

    bool _shown = false;  // between EnableCounter and DisableCounter
};

}  // namespace lifetrail
