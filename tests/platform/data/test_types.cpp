/*
 * Registers the components, records and enum that the data tests load, copy and call, and records
 * the calls they receive. The lifecycle methods of Traced append to one shared trace, which the
 * tests compare or count and clear between phases. The registrations give each field or method the
 * name under which data files and lookups reach it. A field left out of them is run-time state,
 * which loading and copying do not fill. Last comes the codec that reads a Span from text.
 */
#include "test_types.h"

#include <cstdlib>

namespace lt::test {

// The vector is a local static, made on first use and then shared by the whole process, so lines
// stay until a test clears them.
std::vector<std::string>& DataTrace() {
    static std::vector<std::string> trace;
    return trace;
}

void Traced::Awake() { DataTrace().push_back(name() + ".Awake"); }
void Traced::OnEnable() { DataTrace().push_back(name() + ".OnEnable"); }
void Traced::Start() { DataTrace().push_back(name() + ".Start"); }
void Traced::OnDisable() { DataTrace().push_back(name() + ".OnDisable"); }
void Traced::OnDestroy() { DataTrace().push_back(name() + ".OnDestroy"); }

// The base call comes first because overriding Awake would otherwise lose the trace line. The name
// of other is stored at this moment to show whether links were in place before creation calls; an
// empty reference gives an empty string.
void Kinds::Awake() {
    Traced::Awake();
    ++awakeCount;
    awakeSawOther = other ? other->name() : "";
}

LT_REGISTER_ENUM(Mood, {"Calm", Mood::Calm}, {"Angry", Mood::Angry}, {"Sleepy", Mood::Sleepy});

LT_REGISTER_RECORD(Report) {
    field("title", &Report::title);
    field("score", &Report::score);
    field("lines", &Report::lines);
}

LT_REGISTER_RECORD(Step) {
    field("label", &Step::label);
    field("target", &Step::target);
    field("delay", &Step::delay);
}

LT_REGISTER_COMPONENT(Traced, Component) {}

LT_REGISTER_COMPONENT(Probe, Traced) { field("_baseValue", &Probe::_baseValue); }

// awakeCount and awakeSawOther are left out, so a copy starts them at their defaults and its own
// Awake fills them. _baseValue is registered with Probe, the base named here.
LT_REGISTER_COMPONENT(Kinds, Probe) {
    field("flag", &Kinds::flag);
    field("count", &Kinds::count);
    field("speed", &Kinds::speed);
    field("label", &Kinds::label);
    field("mood", &Kinds::mood);
    field("v2", &Kinds::v2);
    field("v3", &Kinds::v3);
    field("v4", &Kinds::v4);
    field("turn", &Kinds::turn);
    field("tint", &Kinds::tint);
    field("hexTint", &Kinds::hexTint);
    field("other", &Kinds::other);
    field("otherTransform", &Kinds::otherTransform);
    field("otherProbe", &Kinds::otherProbe);
    field("report", &Kinds::report);
    field("numbers", &Kinds::numbers);
    field("ends", &Kinds::ends);
    field("friends", &Kinds::friends);
    field("step", &Kinds::step);
    field("steps", &Kinds::steps);
    field("onUse", &Kinds::onUse);
    field("span", &Kinds::span);
}

LT_REGISTER_COMPONENT(Shape, Component) { field("sides", &Shape::sides); }
LT_REGISTER_COMPONENT(Square, Shape) {}

LT_REGISTER_COMPONENT(Receiver, Traced) {
    method("Ping", &Receiver::Ping);
    method("SetFlag", &Receiver::SetFlag);
    method("SetCount", &Receiver::SetCount);
    method("SetScale", &Receiver::SetScale);
    method("SetLabel", &Receiver::SetLabel);
    method("SetTarget", &Receiver::SetTarget);
    method("Handle", &Receiver::Handle);
    method("Fail", &Receiver::Fail);
}

}  // namespace lt::test

// Splits at the first "..", so "1..2.5" gives 1 and 2.5, and "1...5" gives 1 and 0.5. Text such as
// "1..2..3" is refused, because the upper part is not used up by one number. value may already be
// partly written when the error is thrown.
void lt::FieldCodec<lt::test::Span>::Read(const DataNode& node, test::Span& value, ReadContext&) {
    const std::string& text = node.AsString();
    size_t dots = text.find("..");
    if (dots == std::string::npos) throw DataError("expected \"lo..hi\", got \"" + text + "\"");
    char* end = nullptr;
    std::string lo = text.substr(0, dots), hi = text.substr(dots + 2);
    value.lo = std::strtof(lo.c_str(), &end);
    // Stored now because the next strtof overwrites end. The test for an empty part is needed too:
    // strtof reads nothing from "", yet end then points at the terminator, as after a complete
    // number.
    bool ok = !lo.empty() && *end == '\0';
    value.hi = std::strtof(hi.c_str(), &end);
    if (!ok || hi.empty() || *end != '\0') throw DataError("expected \"lo..hi\", got \"" + text + "\"");
}
