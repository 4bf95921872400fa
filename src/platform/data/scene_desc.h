#pragma once
// Internal to the data module: a checked description of a scene or template file, built once
// from the parsed file (names, types and fields resolved) and then turned into objects as often
// as needed (scene_builder.cpp).

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/data/data_node.h"
#include "platform/data/registry.h"

namespace lt {
class ContentLibrary;
}

namespace lt::detail {

struct SourceFile {
    std::string path;  // relative to content/
    nlohmann::json doc;
};

/// Where references are looked up: one per file, and one per template instance.
struct RefScope {
    std::string file;
    std::unordered_map<std::string, int> ids;
    std::vector<std::pair<std::string, int>> roots;  // root names as written
};

struct FieldValue {
    const FieldInfo* field;
    DataNode value;
    int scope;
};

struct ComponentDesc {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<FieldValue> values;
};

struct ObjectDesc {
    // glm's vectors do not declare their moves noexcept; these do, so the list grows by moving.
    ObjectDesc() = default;
    ObjectDesc(const ObjectDesc&) = default;
    ObjectDesc(ObjectDesc&&) noexcept = default;
    ObjectDesc& operator=(const ObjectDesc&) = default;
    ObjectDesc& operator=(ObjectDesc&&) noexcept = default;

    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    int parent = -1;
    int scope = 0;
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    const TransformKind* transformKind = nullptr;
    ComponentDesc transform;  // fields of a transform kind
    std::vector<ComponentDesc> components;
};

/// Objects in hierarchy order (each parent before its children, subtrees contiguous).
struct SceneDesc {
    std::vector<std::shared_ptr<const SourceFile>> files;  // keep the values alive
    std::vector<RefScope> scopes;
    std::vector<ObjectDesc> objects;
};

/// "Root/Child/Object" of a described object.
std::string DescPath(const SceneDesc& desc, int index);

/// Parses text with comments allowed; throws DataError "data: path:line:column: ...".
std::shared_ptr<const SourceFile> ParseFile(std::string path, std::string_view text);
/// A scene file: { "objects": [ ... ] }.
SceneDesc CompileScene(std::shared_ptr<const SourceFile> file, ContentLibrary& library);
/// A template file: one object at the top.
SceneDesc CompileTemplate(std::shared_ptr<const SourceFile> file, ContentLibrary& library);

}  // namespace lt::detail
