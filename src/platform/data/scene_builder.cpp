/*
 * Turns a compiled description into live objects in three passes: create the whole hierarchy with
 * its components, read the field values, then resolve the references those reads put off. Field
 * readers call back into the builder, which notes the scope, object, component and field being
 * read so that a postponed reference can still be resolved and reported correctly. A failure in
 * any pass destroys what was created and rethrows. A builder serves one Build call, as the result
 * is moved out of it.
 */
#include "platform/data/scene_builder.h"

#include <functional>

#include "platform/core/engine.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/read_context.h"

namespace lt::detail {
namespace {

class Builder final : public ReadContext {
public:
    Builder(const SceneDesc& desc, ContentLibrary& library) : _desc(desc), _library(library) {}

    std::vector<GameObject*> Build(Transform* parent) {
        _built.reserve(_desc.objects.size());
        _pending.reserve(_desc.objects.size());
        try {
            // Parents come before their children in the description, so _built[o.parent] exists by
            // the time a child needs it.
            for (const ObjectDesc& o : _desc.objects) Create(o, parent);
            for (size_t i = 0; i < _desc.objects.size(); ++i) Fill(static_cast<int>(i));
            Resolve();
        } catch (...) {
            // Destroying the top objects takes their children along. The bound is _built.size()
            // because creation may have stopped early: a throw while object 3 gets its components
            // leaves entries 0 to 3.
            for (size_t i = 0; i < _built.size(); ++i)
                if (_desc.objects[i].parent < 0) Engine::Current().DestroyImmediate(*_built[i]);
            throw;
        }
        return std::move(_built);
    }

    void ResolveLater(const DataNode& reference, std::function<void(GameObject&)> assign) override {
        _pending.push_back({reference, _scope, _object, _component, _field, std::move(assign)});
    }

    std::shared_ptr<const void> LoadAsset(std::string_view path, std::type_index type) override {
        return _library.LoadAsset(path, type);
    }

private:
    struct Pending {
        DataNode reference;
        int scope, object;
        const TypeInfo* component;
        const FieldInfo* field;
        std::function<void(GameObject&)> assign;
    };

    void Create(const ObjectDesc& o, Transform* parent) {
        const bool top = o.parent < 0;
        Transform* under = top ? parent : &_built[o.parent]->transform();
        // A top object is created inactive whatever its description says, which keeps the tree
        // below it inactive while fields are still unset. Children get their own flag at once.
        GameObject& object = o.transformKind ? o.transformKind->create(o.name, under, top ? false : o.active)
                                             : GameObject::Create(o.name, under, top ? false : o.active);
        // Recorded before the calls below, so that Build can destroy this object if one of them
        // throws.
        _built.push_back(&object);
        if (o.tag != "Untagged") object.SetTag(o.tag);
        object.SetLayer(o.layer);
        object.transform().SetLocalPositionAndRotation(o.position, o.rotation);
        if (o.scale != Vector3(1, 1, 1)) object.transform().SetLocalScale(o.scale);
        for (const ComponentDesc& c : o.components) {
            Component& added = object.AddComponent(c.type->makeComponent());
            if (!c.enabled) added.SetEnabled(false);  // the object is inactive: no engine call
        }
    }

    void Fill(int index) {
        const ObjectDesc& o = _desc.objects[index];
        GameObject& object = *_built[index];
        _object = index;
        // A plain transform has no type here; Create has already placed it.
        if (o.transform.type) FillComponent(o.transform, &object.transform());
        // Components sit after the transform, in description order.
        for (size_t i = 0; i < o.components.size(); ++i) FillComponent(o.components[i], object.components()[i + 1].get());
    }

    // The parameter is a Component* because read takes a void* that the registry casts back to
    // Component*; a pointer to another class in the hierarchy might not convert back correctly.
    void FillComponent(const ComponentDesc& c, Component* component) {
        _component = c.type;
        for (const FieldValue& v : c.values) {
            _scope = v.scope;
            _field = v.field;
            try {
                v.field->read(component, v.value, *this);
            } catch (const DataError& error) {
                throw Where(v.scope, _object, c.type, v.field, error);
            }
        }
    }

    void Resolve() {
        // Runs in the order the references were read. An assign callback must not call
        // ResolveLater, since growing _pending would invalidate this loop.
        for (Pending& p : _pending) {
            try {
                p.assign(Target(p));
            } catch (const DataError& error) {
                throw Where(p.scope, p.object, p.component, p.field, error);
            }
        }
    }

    GameObject& Target(const Pending& p) const {
        DataNode path = p.reference;
        if (path.IsObject()) {
            path.ForEachMember([](const std::string& key, DataNode) {
                if (key != "ref") throw DataError("unknown key '" + key + "' of a reference (it holds \"ref\")");
            });
            path = path.Find("ref");
        }
        const std::string& text = path.AsString();
        const size_t slash = text.find('/');
        // For "gate/Hinge" the head is "gate" and the rest is searched below that object. Without
        // a slash, substr takes the whole text.
        const std::string head = text.substr(0, slash);
        const RefScope& scope = _desc.scopes[p.scope];
        int index = -1;
        // Ids win over root names, and among roots of the same name the first one is taken. Both
        // belong to the file that wrote the value, so a template's references stay inside their
        // own instance.
        if (auto it = scope.ids.find(head); it != scope.ids.end()) {
            index = it->second;
        } else {
            for (const auto& [name, root] : scope.roots)
                if (name == head) {
                    index = root;
                    break;
                }
        }
        if (index < 0) throw DataError("reference to nothing: '" + text + "'");
        GameObject& object = *_built[index];
        if (slash == std::string::npos) return object;
        Transform* found = object.transform().Find(std::string_view(text).substr(slash + 1));
        if (!found) throw DataError("reference to nothing: '" + text + "'");
        return found->gameObject();
    }

    DataError Where(int scope, int object, const TypeInfo* type, const FieldInfo* field, const DataError& error) const {
        // Names the file the value came from, which for an override is the file holding the
        // instance and not the template.
        return error.Inside("data: " + _desc.scopes[scope].file + ": " + DescPath(_desc, object) + ": " + type->name + "." +
                            field->name);
    }

    const SceneDesc& _desc;
    ContentLibrary& _library;
    std::vector<GameObject*> _built;
    std::vector<Pending> _pending;
    int _scope = 0, _object = 0;
    const TypeInfo* _component = nullptr;
    const FieldInfo* _field = nullptr;
};

}  // namespace

std::vector<GameObject*> BuildObjects(const SceneDesc& desc, Transform* parent, ContentLibrary& library) {
    return Builder(desc, library).Build(parent);
}

}  // namespace lt::detail
