#pragma once
// PhysicMaterial: surface response shared by every collider that names it.

#include <memory>

#include "platform/data/field_codec.h"

namespace lt {

/// Friction and bounciness of a surface. Colliders hold it by shared pointer, so one asset
/// record serves every collider that names it; a change applies when the collider is rebuilt.
/// Two touching surfaces combine by averaging each value.
struct PhysicMaterial {
    float friction = 0.6f;   // 0 slides freely
    float bounciness = 0.0f; // 0 stops dead, 1 keeps all speed
};

using PhysicMaterialRef = std::shared_ptr<const PhysicMaterial>;

/// In files a data asset, { "asset": "physics/ice.json" } holding { "friction": 0, "bounciness": 0 },
/// or null for the default surface.
template <>
struct FieldCodec<PhysicMaterialRef> : PlainCodec {
    static void Read(const DataNode& node, PhysicMaterialRef& value, ReadContext& context) {
        value.reset();
        if (node.IsNull()) return;
        node.ExpectObject();
        value = std::static_pointer_cast<const PhysicMaterial>(
            context.LoadAsset(node.Find("asset").AsString(), typeid(PhysicMaterial)));
    }
};

}  // namespace lt
