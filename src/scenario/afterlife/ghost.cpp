#include "scenario/afterlife/ghost.h"

namespace lifetrail {

namespace {

/// The first transform named `name` of the tree, this one first, then depth first in order.
Transform* FindInTree(Transform& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (Transform* child : root.children())
        if (Transform* found = FindInTree(*child, name)) return found;
    return nullptr;
}

}  // namespace

void Ghost::TryFindPointAndLocate() {
    Transform* head = FindInTree(transform(), kHeadBoneName);
    if (!head) return;
    GameObject& point = GameObject::Create("headPoint", head);
    // Where a halo or horns sit on the shared ghost rig's head bone.
    point.transform().SetLocalRotation(Quaternion(0.99291825f, -0.10583033f, -0.0093132f, 0.053165685f));
    point.transform().SetLocalPosition(Vector3(-0.001f, 0.931f, 0.073f));
    point.transform().SetLocalScale(Vector3(1));
    _headAccessoryPoint = &point.transform();
}

LT_REGISTER_COMPONENT(Ghost, Component) {
    field("_headAccessoryPoint", &Ghost::_headAccessoryPoint);
    method("TryFindPointAndLocate", &Ghost::TryFindPointAndLocate);
}

}  // namespace lifetrail
