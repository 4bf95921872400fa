#pragma once
// InspectorModel: what the in-game inspector lists, read from the engine without a window so that
// it can be tested: every loaded scene's hierarchy, the selected object's components with their
// field values as short texts, the clock, rows the program adds (its game's state) and the last
// log lines. Refresh reuses its rows, so an open inspector stops allocating once they are long
// enough.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/debug/log_ring.h"

namespace lt {

/// "label: value" rows.
class InspectorRows {
public:
    struct Row {
        std::string label, value;
    };

    void Add(std::string_view label, std::string_view value);
    void Clear() { _used = 0; }
    size_t size() const { return _used; }
    const Row& operator[](size_t index) const { return _rows[index]; }

private:
    std::vector<Row> _rows;  // the first _used are current; the rest keep their buffers
    size_t _used = 0;
};

/// One line of the hierarchy, in depth-first order: a scene (depth 0) or an object under it.
struct HierarchyRow {
    const Scene* scene = nullptr;
    Ref<GameObject> object;  // empty on a scene's own row
    int depth = 0;           // 0 for a scene, 1 for its root objects
    bool hasChildren = false;
};

/// One line of the selection's components: a component's header, or one of its fields.
struct ComponentRow {
    bool header = false;
    bool enabled = true;  // headers: the component is enabled
    std::string label;    // the component's type, or the field's name
    std::string text;     // the field's value; empty on headers
};

/// Rows the program adds on every refresh: the state of the game it runs.
using InspectorRowsHook = std::function<void(InspectorRows& rows)>;

class InspectorModel {
public:
    static constexpr size_t kLogLines = 64;

    explicit InspectorModel(InspectorRowsHook programRows = {});

    /// Reads the engine as it is now.
    void Refresh(Engine& engine);

    /// Shows this object's components from the next refresh on; null clears the selection.
    void Select(GameObject* object) { _selected = object; }
    /// Null once the selected object is gone.
    GameObject* selected() const { return _selected.Get(); }

    const std::vector<HierarchyRow>& hierarchy() const { return _hierarchy; }
    const std::vector<ComponentRow>& components() const { return _components; }
    /// Time scale, game time, frame, object count.
    const InspectorRows& clockRows() const { return _clockRows; }
    const InspectorRows& programRows() const { return _programRows; }
    const LogRing& log() const { return _log; }

private:
    void AddScene(const Scene& scene);
    void AddObject(const Scene& scene, GameObject& object, int depth);
    void AddComponents(const GameObject& object);
    ComponentRow& NextComponentRow(bool header, std::string_view label);

    InspectorRowsHook _programHook;
    Ref<GameObject> _selected;
    std::vector<HierarchyRow> _hierarchy;
    std::vector<ComponentRow> _components;
    size_t _componentsUsed = 0;
    InspectorRows _clockRows, _programRows;
    LogRing _log{kLogLines};
    std::string _scratch;
};

}  // namespace lt
