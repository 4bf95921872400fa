#pragma once
// Registered types the data tests load, copy and call.

#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/data/data.h"

namespace lt::test {

/// Every call a registered test component receives, as "name.Call" or "name.Method(arg)".
std::vector<std::string>& DataTrace();

enum class Mood { Calm, Angry, Sleepy };

/// A kind added from outside the registry's own kinds: "lo..hi".
struct Span {
    float lo = 0, hi = 0;
};

struct Report {
    std::string title;
    int score = 0;
    std::vector<std::string> lines;
};

struct Step {
    std::string label;
    Ref<GameObject> target;
    float delay = 0;
};

/// Records its lifecycle calls into DataTrace().
class Traced : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class Probe : public Traced {
public:
    int baseValue() const { return _baseValue; }

private:
    LT_REFLECT(Probe);
    int _baseValue = -1;
};

class Kinds : public Probe {
public:
    void Awake() override;

    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Vector2 v2{0, 0};
    Vector3 v3{0, 0, 0};
    Vector4 v4{0, 0, 0, 0};
    Quaternion turn{1, 0, 0, 0};
    Color tint, hexTint;
    Ref<GameObject> other;
    Ref<Transform> otherTransform;
    Ref<Probe> otherProbe;
    Asset<Report> report;
    std::vector<int> numbers;
    std::array<Ref<Transform>, 2> ends;
    std::vector<Ref<GameObject>> friends;
    Step step;
    std::vector<Step> steps;
    DesignerCallback onUse;
    Span span;
    int awakeCount = 0;          // run-time only: not registered
    std::string awakeSawOther;  // the name `other` had in Awake
};

/// Target of designer callbacks.
/// An abstract base with a field its kinds inherit.
class Shape : public Component {
    LT_REFLECT(Shape);

public:
    virtual int Corners() const = 0;
    int sides = 0;
};
class Square : public Shape {
public:
    int Corners() const override { return 4; }
};

class Receiver : public Traced {
public:
    void Ping() { Note("Ping()"); }
    void SetFlag(bool v) { Note(std::string("SetFlag(") + (v ? "true" : "false") + ")"); }
    void SetCount(int v) { Note("SetCount(" + std::to_string(v) + ")"); }
    void SetScale(float v) { Note("SetScale(" + std::to_string(v) + ")"); }
    void SetLabel(const std::string& v) { Note("SetLabel(" + v + ")"); }
    void SetTarget(GameObject* v) { Note("SetTarget(" + (v ? v->name() : std::string("null")) + ")"); }
    void Handle(EventData& e) {
        Note(std::string("Handle(") + (e.used ? "used" : "fresh") + ")");
        e.used = true;
    }
    void Fail() { throw MissingObjectError("missing object: Probe was destroyed"); }

private:
    void Note(const std::string& call) { DataTrace().push_back(name() + "." + call); }
};

}  // namespace lt::test

template <>
struct lt::FieldCodec<lt::test::Span> : lt::PlainCodec {
    static void Read(const DataNode& node, test::Span& value, ReadContext&);
};
