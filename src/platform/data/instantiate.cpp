/*
 * Copies a live object tree, or builds one from a template, and returns the new root once it is
 * named, placed and given its active state. For a live tree, Collect first lists and checks the
 * nodes, CopyTree then makes the objects and components while CopyMap records which copy belongs
 * to which original, and last the registered fields are copied and their references remapped. On
 * both paths SetActive is the final step, after fields and placement are set.
 */
#include "platform/data/instantiate.h"

#include <algorithm>
#include <vector>

#include "platform/core/type_name.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/read_context.h"
#include "platform/data/registry.h"
#include "platform/data/scene_builder.h"

namespace lt {
namespace {

constexpr const char* kCloneSuffix = "(Clone)";

// The generation fills the high 32 bits: index 5 of generation 2 gives 0x200000005, so the same
// index in another generation has a different key.
uint64_t Key(ObjectId id) { return (uint64_t(id.generation) << 32) | id.index; }

/// Originals' ids to copies, sorted once every copy exists.
class CopyMap final : public Remapper {
public:
    void Add(const Object& original, Object& copy) { _copies.push_back({Key(original.Id()), &copy}); }
    // Find is a binary search, so this must run after the last Add and before the first remap.
    void Seal() { std::sort(_copies.begin(), _copies.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; }); }
    Object* Find(ObjectId original) const override {
        const uint64_t key = Key(original);
        auto it = std::lower_bound(_copies.begin(), _copies.end(), key, [](const Entry& e, uint64_t k) { return e.key < k; });
        // On null, the codec for references leaves the value alone, which keeps links to objects
        // outside the tree.
        return it != _copies.end() && it->key == key ? it->copy : nullptr;
    }
    void Reserve(size_t n) { _copies.reserve(n); }

private:
    struct Entry {
        uint64_t key;
        Object* copy;
    };
    std::vector<Entry> _copies;
};

// Kept as Component pointers because the field functions receive void* and FromErased casts it
// back through Component; a derived pointer could be off under multiple inheritance.
struct Pair {
    const Component* original;
    Component* copy;
    const TypeInfo* type;
};

struct Node {
    const GameObject* object;
    int parent;  // index in the list, -1 for the root
};

/// The tree in hierarchy order; throws before anything is made when a part cannot be copied.
void Collect(const GameObject& object, int parent, std::vector<Node>& order) {
    // Taken before the children are added, so a parent precedes its children. For A with children
    // B and D, and C under B, the order is A, B, C, D with parents -1, 0, 1, 0.
    const int index = static_cast<int>(order.size());
    order.push_back({&object, parent});
    const auto& components = object.components();
    // Starts at 1 because the transform is checked on its own below, where a plain Transform needs
    // no registration.
    for (size_t i = 1; i < components.size(); ++i) {
        const Component& c = *components[i];
        if (!FindType(typeid(c)))
            throw DataError("data: Instantiate: '" + object.Path() + "'", TypeName(typeid(c)) + " is not registered, so it cannot be copied");
    }
    const Transform& t = object.transform();
    if (typeid(t) != typeid(Transform) && !FindTransformKind(typeid(t)))
        throw DataError("data: Instantiate: '" + object.Path() + "'", "its transform type is not registered");
    for (Transform* child : t.children()) Collect(child->gameObject(), index, order);
}

GameObject& CopyTree(const GameObject& original, Transform* parent) {
    std::vector<Node> order;
    // The list is complete before the first copy exists, so a parent inside the original tree does
    // not make the copy copy itself.
    Collect(original, -1, order);
    std::vector<GameObject*> copies;
    std::vector<Pair> pairs;
    CopyMap map;
    copies.reserve(order.size());
    map.Reserve(order.size() * 3);
    for (const Node& node : order) {
        const GameObject& from = *node.object;
        const bool top = node.parent < 0;
        Transform* under = top ? parent : &copies[node.parent]->transform();
        std::string name = top ? from.name() + kCloneSuffix : from.name();
        const Transform& t = from.transform();
        const TransformKind* kind = typeid(t) == typeid(Transform) ? nullptr : FindTransformKind(typeid(t));
        // The root starts inactive whatever the original's state, which holds the whole tree
        // inactive until its fields are filled; children can take their own flag at once.
        const bool active = top ? false : from.activeSelf();
        GameObject& copy = kind ? kind->create(std::move(name), under, active) : GameObject::Create(std::move(name), under, active);
        copies.push_back(&copy);
        copy.SetTag(from.tag());
        copy.SetLayer(from.layer());
        copy.transform().SetLocalPositionAndRotation(t.localPosition(), t.localRotation());
        copy.transform().SetLocalScale(t.localScale());
        map.Add(from, copy);
        map.Add(t, copy.transform());
        if (kind) pairs.push_back({&t, &copy.transform(), FindType(typeid(t))});
        const auto& components = from.components();
        for (size_t i = 1; i < components.size(); ++i) {
            const Component& original = *components[i];
            const TypeInfo* type = FindType(typeid(original));
            Component& c = copy.AddComponent(type->makeComponent());
            if (!components[i]->enabled()) c.SetEnabled(false);
            map.Add(*components[i], c);
            pairs.push_back({components[i].get(), &c, type});
        }
    }
    map.Seal();
    for (const Pair& p : pairs) p.type->ForEachField([&](const FieldInfo& f) { f.copy(p.original, p.copy); });
    // Needs the copy pass first: copying assigns the original's references, which would overwrite
    // remapped ones.
    for (const Pair& p : pairs)
        p.type->ForEachField([&](const FieldInfo& f) {
            if (f.remap) f.remap(p.copy, map);
        });
    return *copies.front();
}

// Position and rotation come together or both null. With neither and no parent, the world pose is
// taken: an original at local x 2 under an unrotated, unscaled parent at x 10 is copied to x 12,
// not 2. With only a parent, the local values set by CopyTree stay.
void Place(GameObject& copy, const GameObject* original, const Vector3* position, const Quaternion* rotation, Transform* parent) {
    Transform& t = copy.transform();
    if (position) {
        t.SetPositionAndRotation(*position, *rotation);
    } else if (!parent && original) {
        t.SetPositionAndRotation(original->transform().position(), original->transform().rotation());
    }
}

GameObject& FromTemplate(const Template& original, Transform* parent) {
    if (!original) throw DataError("data: Instantiate", "the template is not set");
    const detail::SceneDesc& desc = *original.desc();
    std::vector<GameObject*> built = detail::BuildObjects(desc, parent, Content());
    GameObject& root = *built.front();
    root.SetName(root.name() + kCloneSuffix);
    return root;
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    GameObject& copy = CopyTree(original, parent);
    Place(copy, &original, nullptr, nullptr, parent);
    copy.SetActive(original.activeSelf());
    return copy;
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject& copy = CopyTree(original, parent);
    Place(copy, &original, &position, &rotation, parent);
    copy.SetActive(original.activeSelf());
    return copy;
}

GameObject& Instantiate(const Template& original, Transform* parent) {
    GameObject& copy = FromTemplate(original, parent);
    copy.SetActive(original.desc()->objects.front().active);
    return copy;
}

GameObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject& copy = FromTemplate(original, parent);
    copy.transform().SetPositionAndRotation(position, rotation);
    copy.SetActive(original.desc()->objects.front().active);
    return copy;
}

}  // namespace lt
