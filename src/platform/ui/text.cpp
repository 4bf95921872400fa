/*
 * Measures labels through the UI system's current measurer and registers their fields for
 * reflection. Nothing is cached, so a new text, font size or measurer counts at the next call.
 */
#include "platform/ui/text.h"

#include "platform/data/reflect.h"
#include "platform/ui/text_measurer.h"
#include "platform/ui/ui_system.h"

namespace lt {

Vector2 Text::preferredSize() const { return UiSystem::Current().textMeasurer().Measure(_text, _fontSize); }

// The enum's own order must stay as it is: UiBatcher derives column and row from the numeric
// value.
LT_REGISTER_ENUM(TextAnchor, {"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                 {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                 {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                 {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                 {"LowerRight", TextAnchor::LowerRight});

LT_REGISTER_COMPONENT(Text, Graphic) {
    field("text", &Text::_text);
    field("fontSize", &Text::_fontSize);
    field("alignment", &Text::_alignment);
}

}  // namespace lt
