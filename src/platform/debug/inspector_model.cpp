/*
 * Takes a snapshot of the engine for the inspector to draw. Refresh walks the scenes into
 * hierarchy rows, lists the selected object's components and their fields, then fills the clock
 * rows and lets the program's hook add its own. Component and label rows are overwritten from the
 * front through a used count, so their strings keep their buffers between refreshes.
 */
#include "platform/debug/inspector_model.h"

#include <typeindex>

#include "platform/core/type_name.h"
#include "platform/data/field_codec.h"
#include "platform/data/registry.h"

namespace lt {

void InspectorRows::Add(std::string_view label, std::string_view value) {
    if (_used == _rows.size()) _rows.emplace_back();
    Row& row = _rows[_used++];
    row.label.assign(label);
    row.value.assign(value);
}

InspectorModel::InspectorModel(InspectorRowsHook programRows) : _programHook(std::move(programRows)) {}

void InspectorModel::Refresh(Engine& engine) {
    _hierarchy.clear();
    for (const auto& scene : engine.scenes()) AddScene(*scene);
    AddScene(engine.persistentScene());

    _componentsUsed = 0;
    if (const GameObject* object = selected()) AddComponents(*object);
    // Drops rows left from a longer list: after 12 rows, a selection needing 5 leaves 5, and no
    // selection leaves none.
    _components.resize(_componentsUsed);

    const TimeState& time = engine.time();
    _clockRows.Clear();
    _scratch.clear();
    DescribeValue(time.timeScale, _scratch);
    _clockRows.Add("Time scale", _scratch);
    _scratch.clear();
    DescribeValue(static_cast<float>(time.time), _scratch);
    _scratch += " s";
    _clockRows.Add("Time", _scratch);
    _clockRows.Add("Frame", std::to_string(time.frameCount));
    _clockRows.Add("Objects", std::to_string(engine.objectCount()));

    _programRows.Clear();
    // Calling an empty std::function throws, hence the test.
    if (_programHook) _programHook(_programRows);
}

void InspectorModel::AddScene(const Scene& scene) {
    _hierarchy.push_back({&scene, {}, 0, !scene.roots().empty()});
    for (Transform* root : scene.roots()) AddObject(scene, root->gameObject(), 1);
}

// Pushes the object before its children, which gives depth-first order: a root is at depth 1, its
// child at 2, its grandchild at 3.
void InspectorModel::AddObject(const Scene& scene, GameObject& object, int depth) {
    const std::vector<Transform*>& children = object.transform().children();
    _hierarchy.push_back({&scene, &object, depth, !children.empty()});
    for (Transform* child : children) AddObject(scene, child->gameObject(), depth + 1);
}

// Resets every field, since a reused row still holds the last refresh's contents. The reference
// lasts only until the next call, which may grow the vector and move the rows.
ComponentRow& InspectorModel::NextComponentRow(bool header, std::string_view label) {
    if (_componentsUsed == _components.size()) _components.emplace_back();
    ComponentRow& row = _components[_componentsUsed++];
    row.header = header;
    row.enabled = true;
    row.label.assign(label);
    row.text.clear();
    return row;
}

void InspectorModel::AddComponents(const GameObject& object) {
    for (const auto& component : object.components()) {
        const Component& each = *component;
        const std::type_info& kind = typeid(each);
        const TypeInfo* type = FindType(std::type_index(kind));
        NextComponentRow(true, type ? type->name : TypeName(kind)).enabled = component->enabled();
        // The transform's placement is kept by the engine, not by registered fields.
        if (component.get() == &object.transform()) {
            const Transform& transform = object.transform();
            DescribeValue(transform.localPosition(), NextComponentRow(false, "position").text);
            DescribeValue(transform.localRotation(), NextComponentRow(false, "rotation").text);
            DescribeValue(transform.localScale(), NextComponentRow(false, "scale").text);
        }
        // An unregistered type shows just its header; a transform's placement rows are already in
        // by now.
        if (!type) continue;
        const void* owner = component.get();  // registry pointers to components are Component*
        type->ForEachField([&](const FieldInfo& field) {
            std::string& text = NextComponentRow(false, field.name).text;
            field.describe(owner, text);
            // What the registration says of the field, beside its value.
            if (!field.unit.empty()) text.append(" ").append(field.unit);
            // A value text of "5" with unit "m" and doc "reach" ends as "5 m  (reach)".
            if (!field.doc.empty()) text.append("  (").append(field.doc).append(")");
        });
    }
}

}  // namespace lt
