/*
 * Works out where a transform stands in the world from its local values and its parent's, and
 * maintains the links between parents and children. Setters store local values, converting from
 * world space first where needed, then call MarkStale; the next world read recomputes through
 * UpdateWorld, which climbs only to the first ancestor that is still fresh. This rests on one
 * invariant: a stale node has only stale descendants, so a fresh node has only fresh ancestors.
 * Transforms without a parent are listed by their scene instead.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/hierarchy_version.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace lt {

// ---- World cache ----

void Transform::MarkStale() {
    if (_stale) return;  // a stale node's descendants are stale already
    _stale = true;
    // The version rises once per change from fresh to stale, so several setters in a row with no
    // world read between them can count as one change.
    ++_worldVersion;
    OnWorldChanged();
    for (Transform* child : _children) child->MarkStale();
}

void Transform::UpdateWorld() const {
    if (!_stale) return;
    Matrix4x4 local = TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _parent->UpdateWorld();
        // The parent's matrix goes on the left, so a point passes through the local placement
        // first. The rotation is kept apart because a scaled matrix no longer holds a pure
        // rotation.
        _world = _parent->_world * local;
        _worldRotation = _parent->_worldRotation * _localRotation;
    } else {
        _world = local;
        _worldRotation = _localRotation;
    }
    _stale = false;
}

uint64_t Transform::worldVersion() const { return _worldVersion; }

// The reference is to the cache itself, so its contents change when a later call recomputes it.
const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return _world;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// ---- Placement ----

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

Vector3 Transform::ParentSpacePoint(Vector3 worldPoint) const {
    return _parent ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
}

void Transform::SetPosition(Vector3 position) {
    _localPosition = ParentSpacePoint(position);
    MarkStale();
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkStale();
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so local is the parent's inverse times world: under a
    // parent turned 90 degrees about an axis, a wanted 120 about that axis is stored as 30.
    _localRotation = NormalizeRotation(_parent ? Inverse(_parent->rotation()) * rotation : rotation);
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = NormalizeRotation(rotation);
    MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkStale();
}

// Multiplies the scales axis by axis up to the root, uncached: a parent of (2, 2, 2) and a local
// (3, 1, 1) give (6, 2, 2).
Vector3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = ParentSpacePoint(position);
    _localRotation = NormalizeRotation(_parent ? Inverse(_parent->rotation()) * rotation : rotation);
    // Marked once, after both values are stored, so OnWorldChanged never sees the new position
    // with the old rotation.
    MarkStale();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = position;
    _localRotation = NormalizeRotation(rotation);
    MarkStale();
}

void Transform::Translate(Vector3 offset, Space space) {
    // A Self offset is turned but not scaled: length 1 moves one world unit whatever the scale.
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion turn = Euler(eulerDegrees);
    // The side of the multiplication picks the axes: on the right the turn is about the object's
    // own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(_localRotation * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Quaternion turn = AngleAxis(degrees, axis);
    if (space == Space::Self)
        SetLocalRotation(_localRotation * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion turn = AngleAxis(degrees, axis);
    // The offset from the pivot is turned and added back: position (3, 0, 0) turned 180 degrees
    // about the y axis through (1, 0, 0) lands on (-1, 0, 0).
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays.
    if (SqrMagnitude(direction) > 1e-12f) SetRotation(LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const { return MultiplyPoint(localToWorldMatrix(), localPoint); }
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const { return MultiplyPoint(worldToLocalMatrix(), worldPoint); }
Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const { return Inverse(rotation()) * worldDirection; }
Vector3 Transform::TransformVector(Vector3 localVector) const { return MultiplyVector(localToWorldMatrix(), localVector); }
Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    return MultiplyVector(worldToLocalMatrix(), worldVector);
}

// ---- Hierarchy ----

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject& object = gameObject();
    // Checked before anything is changed, so a refused call leaves both hierarchies as they were.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        LogError("core: SetParent: '" + parent->gameObject().Path() + "' is inside '" + object.Path() +
                 "'; an object cannot be its own ancestor");
        return;
    }
    // Taken while the old parent is still linked; after the switch these reads would use the new
    // one.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    if (_parent)
        std::erase(_parent->_children, this);
    else
        object._scene->RemoveRoot(*this);
    _parent = parent;
    detail::HierarchyChanged();
    Scene* scene = parent ? parent->gameObject()._scene : object._scene;
    if (parent)
        parent->_children.push_back(this);
    else
        scene->AddRoot(*this);
    // Each object stores its own scene, so a move across scenes must update the whole subtree. A
    // transform that becomes a root stays in the scene it was in.
    if (scene != object._scene) {
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject()._scene = scene;
            stack.insert(stack.end(), t->_children.begin(), t->_children.end());
        }
    }

    if (worldPositionStays) {
        _localPosition = ParentSpacePoint(worldPosition);
        _localRotation = NormalizeRotation(parent ? Inverse(parent->rotation()) * worldRotation : worldRotation);
        Vector3 parentScale = parent ? parent->lossyScale() : vec3::one;
        // World scale 6 under a parent scale of 2 becomes local 3. An axis the parent flattens to
        // 0 cannot be recovered and gets 0 instead of a division by zero.
        for (int i = 0; i < 3; ++i) _localScale[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : 0.0f;
    }
    _stale = false;  // force the walk: the descendants' cached values hang on the old parent
    MarkStale();

    // Comes last, so whatever activation runs finds the new parent, scene and placement in place.
    // Nothing runs when the active state is the same under the new parent.
    bool nowActive = object._activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    if (nowActive != object._activeInHierarchy) {
        Engine& engine = Engine::Current();
        if (nowActive)
            engine.RunActivation(object);
        else
            engine.RunDeactivation(object);
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

// A negative index turns into a huge size_t, so at() throws std::out_of_range for it as for one
// past the end.
Transform& Transform::GetChild(int index) const { return *_children.at(static_cast<size_t>(index)); }

int Transform::GetSiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : gameObject().scene().roots();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : gameObject()._scene->_roots;
    std::erase(siblings, this);
    // Clamped after the removal, so index is the final place: in A, B, C, D, moving A to 2 gives
    // B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Each name is matched against direct children only, and the first of equal names in sibling order
// wins. "Body/Head" finds Body among the children, then Head among Body's; there is no
// backtracking to a second Body.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : t->_children)
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace lt
