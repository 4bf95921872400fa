#include "platform/ui/text.h"

#include "platform/ui/text_measurer.h"
#include "platform/ui/ui_system.h"

namespace lt {

Vector2 Text::preferredSize() const { return UiSystem::Current().textMeasurer().Measure(_text, _fontSize); }

}  // namespace lt
