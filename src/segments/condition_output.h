#pragma once
// ConditionOutput: base of the components that end in one designer callback, fired when their
// own condition is met.

#include "shell/game.h"

namespace lifetrail {

class ConditionOutput : public Component {
    LT_REFLECT(ConditionOutput);

protected:
    /// Runs the designer callback, if one is set (each run gets a fresh event record).
    void FireCallback() const { _callback.Invoke(); }

    DesignerCallback _callback;
};

}  // namespace lifetrail
