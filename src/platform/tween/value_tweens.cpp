// Tweens of plain values through a getter and a setter, of colours and of UI rects.

#include <cmath>

#include "platform/core/log.h"
#include "platform/tween/tween_system.h"

namespace lt {
namespace {

// ---- Values as up to four floats ----

void ToFloats(float v, float* out) { out[0] = v; }
// A float holds whole numbers exactly only up to 16777216, so larger int values are rounded here
// and an int tween may miss such an end by a little.
void ToFloats(int v, float* out) { out[0] = static_cast<float>(v); }
void ToFloats(Vector2 v, float* out) { out[0] = v.x, out[1] = v.y; }
void ToFloats(Vector3 v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
void ToFloats(Color c, float* out) { out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a; }

template <class V>
V FromFloats(const float* in);
template <>
float FromFloats<float>(const float* in) {
    return in[0];
}
// Half to even, as the default rounding mode does: 2.5 -> 2, 3.5 -> 4.
template <>
int FromFloats<int>(const float* in) {
    // Without the rounding, the cast would cut towards zero: 2.7 would become 2 instead of 3, and
    // a rising count would reach its end value only at the last moment.
    return static_cast<int>(std::nearbyint(in[0]));
}
template <>
Vector2 FromFloats<Vector2>(const float* in) {
    return {in[0], in[1]};
}
template <>
Vector3 FromFloats<Vector3>(const float* in) {
    return {in[0], in[1], in[2]};
}
template <>
Color FromFloats<Color>(const float* in) {
    return {in[0], in[1], in[2], in[3]};
}

// How many floats a value takes; 1 serves float and int. It must match what ToFloats writes and
// FromFloats reads, since Create receives it as the component count that TweenLerp loops over.
template <class V>
constexpr int kComponents = 1;
template <>
constexpr int kComponents<Vector2> = 2;
template <>
constexpr int kComponents<Vector3> = 3;
template <>
constexpr int kComponents<Color> = 4;

template <class V>
bool ReadValue(TweenSlot&, TweenCold& cold, float* current) {
    // std::get throws if the variant holds another type, so a kValue<V> tween must carry an
    // Accessor of the same V; MakeValue pairs the two.
    ToFloats(std::get<TweenCold::Accessor<V>>(cold.accessor).get(), current);
    return true;
}

// Interpolates in floats and converts only for the setter, so an int tween keeps its fractions
// between frames. From 0 to 10 at eased 0.25, v[0] is 2.5 and the setter gets 2; in loop 1 it is
// 12.5 and the setter gets 12.
template <class V>
bool ApplyValue(TweenSlot& slot, TweenCold& cold, float eased, int loop) {
    float v[4];
    TweenLerp(slot, eased, loop, v);
    std::get<TweenCold::Accessor<V>>(cold.accessor).set(FromFloats<V>(v));
    return true;
}

template <class V>
constexpr TweenKind kValue{"Value", ReadValue<V>, nullptr, ApplyValue<V>};

template <class V>
Tween MakeValue(std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    // Checked before Create, so a refused call takes no slot. Calling an empty std::function
    // later, during the pass, would throw.
    if (!get || !set) {
        LogError("tween: Value: the getter or the setter is empty; no tween made");
        return {};
    }
    TweenSystem& system = TweenSystem::Current();
    float end[4];
    ToFloats(to, end);
    // The target id is empty because there is no object to watch, and the read and apply functions
    // of this kind never report a lost target. Whatever the getter and setter capture must
    // therefore outlive the tween.
    TweenHandle h = system.Create(&kValue<V>, {}, kComponents<V>, end, duration);
    system.Cold(h).accessor = TweenCold::Accessor<V>{std::move(get), std::move(set)};
    return TweenSystem::Wrap(h);
}

// ---- Colour targets; slot.axis 1 tweens the alpha only ----

ColorTarget* ColorOf(const TweenSlot& slot) {
    // The id is looked up before the pointer is touched, as the pointer alone can't tell whether
    // the object still exists. The cast back from void* is right only because the stored pointer
    // was already a ColorTarget*; a pointer to the whole object could have a different address.
    return detail::FindObject(slot.targetId) ? static_cast<ColorTarget*>(slot.target) : nullptr;
}

bool ReadColor(TweenSlot& slot, TweenCold&, float* current) {
    ColorTarget* target = ColorOf(slot);
    if (!target) return false;
    Color c = target->GetColor();
    // With alpha only, the tween has one component, so the alpha goes into element 0 and not into
    // its usual place 3.
    slot.axis ? void(current[0] = c.a) : ToFloats(c, current);
    return true;
}

bool ApplyColor(TweenSlot& slot, TweenCold&, float eased, int loop) {
    ColorTarget* target = ColorOf(slot);
    if (!target) return false;
    float v[4];
    TweenLerp(slot, eased, loop, v);
    // The current colour is read again at each step and only its alpha replaced, so red, green and
    // blue set by other code during the fade are kept.
    target->SetColor(slot.axis ? target->GetColor().WithAlpha(v[0]) : FromFloats<Color>(v));
    return true;
}

constexpr TweenKind kColor{"Color", ReadColor, nullptr, ApplyColor};

/// Alive while its object is, or for as long as the tween holds it.
ColorPropertyTarget* PropertyColorOf(const TweenSlot& slot, const TweenCold& cold) {
    // Either condition is enough: a shared target is created with an empty id and relies on
    // keepAlive, while an owned one has no keepAlive and relies on the id lookup.
    return cold.keepAlive || detail::FindObject(slot.targetId) ? static_cast<ColorPropertyTarget*>(slot.target) : nullptr;
}

bool ReadPropertyColor(TweenSlot& slot, TweenCold& cold, float* current) {
    ColorPropertyTarget* target = PropertyColorOf(slot, cold);
    if (!target) return false;
    Color c = target->GetColor(cold.property);
    slot.axis ? void(current[0] = c.a) : ToFloats(c, current);
    return true;
}

bool ApplyPropertyColor(TweenSlot& slot, TweenCold& cold, float eased, int loop) {
    ColorPropertyTarget* target = PropertyColorOf(slot, cold);
    if (!target) return false;
    float v[4];
    TweenLerp(slot, eased, loop, v);
    target->SetColor(cold.property, slot.axis ? target->GetColor(cold.property).WithAlpha(v[0]) : FromFloats<Color>(v));
    return true;
}

constexpr TweenKind kPropertyColor{"PropertyColor", ReadPropertyColor, nullptr, ApplyPropertyColor};

// ---- UI rects; slot.axis 1 tweens the size ----

RectTarget* RectOfSlot(const TweenSlot& slot) {
    return detail::FindObject(slot.targetId) ? static_cast<RectTarget*>(slot.target) : nullptr;
}

bool ReadRect(TweenSlot& slot, TweenCold&, float* current) {
    RectTarget* target = RectOfSlot(slot);
    if (!target) return false;
    ToFloats(slot.axis ? target->GetSizeDelta() : target->GetAnchoredPosition(), current);
    return true;
}

bool ApplyRect(TweenSlot& slot, TweenCold&, float eased, int loop) {
    RectTarget* target = RectOfSlot(slot);
    if (!target) return false;
    float v[4];
    TweenLerp(slot, eased, loop, v);
    slot.axis ? target->SetSizeDelta(FromFloats<Vector2>(v)) : target->SetAnchoredPosition(FromFloats<Vector2>(v));
    return true;
}

constexpr TweenKind kRect{"Rect", ReadRect, nullptr, ApplyRect};

// Has no target and no components, only a duration. All three functions are null, so code calling
// through a kind has to test them first.
constexpr TweenKind kWait{"Wait", nullptr, nullptr, nullptr};

// Expects target to be converted already to the interface that the kind's functions cast back to.
// The slot pointer is used at once and not kept, because slots live in a vector and creating
// another tween may move them.
Tween MakeInterface(const TweenKind& kind, ObjectId owner, void* target, const float* end, int components,
                    float duration, bool second) {
    TweenSystem& system = TweenSystem::Current();
    TweenHandle h = system.Create(&kind, owner, components, end, duration);
    TweenSlot* slot = system.Find(h);
    slot->target = target;
    slot->axis = second ? 1 : 0;
    return TweenSystem::Wrap(h);
}

}  // namespace

Tween Tween::Value(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return MakeValue<float>(std::move(get), std::move(set), to, duration);
}
Tween Tween::Value(std::function<int()> get, std::function<void(int)> set, int to, float duration) {
    return MakeValue<int>(std::move(get), std::move(set), to, duration);
}
Tween Tween::Value(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration) {
    return MakeValue<Vector2>(std::move(get), std::move(set), to, duration);
}
Tween Tween::Value(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration) {
    return MakeValue<Vector3>(std::move(get), std::move(set), to, duration);
}
Tween Tween::Value(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    return MakeValue<Color>(std::move(get), std::move(set), to, duration);
}

Tween Tween::Wait(float seconds) {
    return TweenSystem::Wrap(TweenSystem::Current().Create(&kWait, {}, 0, nullptr, seconds));
}

Tween Tween::ToColorOf(const Object& owner, ColorTarget& target, Color to, float duration, bool alphaOnly) {
    float end[4];
    ToFloats(to, end);
    // Matches the read side, which puts alpha in element 0. For a target colour of (1, 0.5, 0,
    // 0.25), end[0] becomes 0.25 and the component count of 1 leaves the rest out.
    if (alphaOnly) end[0] = to.a;
    return MakeInterface(kColor, owner.Id(), &target, end, alphaOnly ? 1 : 4, duration, alphaOnly);
}

namespace {

Tween MakePropertyColor(ObjectId owner, ColorPropertyTarget* target, std::string_view property, Color to, float duration,
                        bool alphaOnly) {
    float end[4];
    ToFloats(to, end);
    if (alphaOnly) end[0] = to.a;
    Tween tween = MakeInterface(kPropertyColor, owner, target, end, alphaOnly ? 1 : 4, duration, alphaOnly);
    // Stored as a std::string in the cold data, so the caller's view need not outlive this call.
    TweenSystem::Current().Cold(tween.handle()).property = property;
    return tween;
}

}  // namespace

Tween Tween::ToPropertyColorOf(const Object& owner, ColorPropertyTarget& target, std::string_view property, Color to,
                               float duration, bool alphaOnly) {
    return MakePropertyColor(owner.Id(), &target, property, to, duration, alphaOnly);
}

Tween Tween::SharedPropertyColorOf(std::shared_ptr<ColorPropertyTarget> target, std::string_view property, Color to,
                                   float duration, bool alphaOnly) {
    Tween tween = MakePropertyColor({}, target.get(), property, to, duration, alphaOnly);
    // Moved only after target.get() was taken above; until then the parameter itself holds the
    // object. The shared_ptr<void> keeps the original deleter, so the object is still destroyed as
    // its real type.
    TweenSystem::Current().Cold(tween.handle()).keepAlive = std::move(target);
    return tween;
}

Tween Tween::RectOf(const Object& owner, RectTarget& target, Vector2 to, float duration, bool size) {
    float end[2];
    ToFloats(to, end);
    return MakeInterface(kRect, owner.Id(), &target, end, 2, duration, size);
}

}  // namespace lt
