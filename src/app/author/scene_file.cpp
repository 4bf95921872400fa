/*
 * Finds the place in a scene file's text that belongs to a component of the loaded scene, and
 * edits the field there. Objects are matched by position: the index path from the root is followed
 * through the scene and the file's "objects" and "children" arrays side by side. Where the path
 * enters a template instance, the file lists no further objects, and the edit goes into the
 * instance's overrides by name. The text must therefore have the same object order as the one the
 * scene was loaded from. Opening and replacing the file are handled here too.
 */
#include "author/scene_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <typeindex>

#include "author/json_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/data/registry.h"

namespace lt::app {
namespace {

namespace fs = std::filesystem;
using json_text::Value;

int IndexIn(const std::vector<Transform*>& list, const Transform* item) {
    return static_cast<int>(std::find(list.begin(), list.end(), item) - list.begin());
}

// Among the components of the same type on its object.
int RankOf(const Component& component) {
    // Counts exact type matches that come earlier: with components A, B, A the second A has rank
    // 1, whatever stands between.
    int rank = 0;
    for (const auto& other : component.gameObject().components()) {
        if (other.get() == &component) break;
        const Component& each = *other;
        if (typeid(each) == typeid(component)) ++rank;
    }
    return rank;
}

const std::string& TypeNameOf(const Component& component) { return FindType(std::type_index(typeid(component)))->name; }

[[noreturn]] void Differs() { throw NotWritable("the file no longer matches the scene it loaded"); }

// keys[from..] below object, the last one set to valueText; missing levels are added whole.
std::string SetNested(std::string_view text, const Value& object, const std::vector<std::string>& keys, size_t from,
                      std::string_view valueText) {
    if (from + 1 == keys.size()) return json_text::SetMember(text, object, keys[from], valueText);
    // An existing level is entered so that its other members stay; a level that is not an object
    // is refused rather than overwritten.
    if (const Value* inner = object.Find(keys[from])) {
        if (inner->kind != Value::Kind::Object) throw NotWritable("\"" + keys[from] + "\" is not an object");
        return SetNested(text, *inner, keys, from + 1, valueText);
    }
    std::string nested(valueText);
    // Builds from the inside out. For keys overrides, Door, Lamp, on with nothing present yet, it
    // makes { "on": v }, then { "Lamp": ... }, then { "Door": ... }, which is set as "overrides".
    for (size_t i = keys.size() - 1; i > from; --i) nested = "{ " + json_text::Quote(keys[i]) + ": " + nested + " }";
    return json_text::SetMember(text, object, keys[from], nested);
}

// An instance's overrides name an object by its path of names below the instance's top (the first
// child of each name) and a component by its type (the first of that type).
std::string SetInOverrides(std::string_view text, const Value& instance, const Transform& top, const Component& holder,
                           std::string_view field, std::string_view valueText) {
    // The caller has already found "template" on this node, so the lookup cannot be null here.
    const std::string templateFile = json_text::StringOf(text, *instance.Find("template"));
    const std::string needsTemplate = "inside an instance of " + templateFile + ": edit the template";
    std::string path;
    // Climbs from the holder and puts each name in front, so Lamp becomes Door/Lamp. The
    // instance's top is left out of the path.
    for (const Transform* at = &holder.transform(); at != &top; at = at->parent()) {
        const std::string& name = at->gameObject().name();
        const auto& siblings = at->parent()->children();
        const auto first = std::find_if(siblings.begin(), siblings.end(), [&](const Transform* t) { return t->gameObject().name() == name; });
        // The search always finds something, as the object is among its own siblings. Finding a
        // different one means the override would land on that one, so the edit is refused.
        if (*first != at) throw NotWritable("another object comes first by the name " + name + " " + needsTemplate);
        path = path.empty() ? name : name + "/" + path;
    }
    const std::string& type = TypeNameOf(holder);
    // The type is the only key for a component in the overrides, so a second one of the same type
    // cannot be addressed.
    if (RankOf(holder) != 0) throw NotWritable("overrides reach only the first " + type + " of an object " + needsTemplate);
    return SetNested(text, instance, {"overrides", path, type, std::string(field)}, 0, valueText);
}

}  // namespace

SceneFile SceneFile::Open(const fs::path& file, const fs::path& contentRoot) {
    SceneFile scene;
    // Both paths are made absolute and canonical, so that the relative path below compares like
    // with like even through links or "..".
    scene.file = fs::weakly_canonical(fs::absolute(file));
    if (!contentRoot.empty()) {
        scene.contentRoot = fs::weakly_canonical(fs::absolute(contentRoot));
    } else {
        // Takes the nearest folder upwards that holds build.json.
        for (fs::path at = scene.file.parent_path(); !at.empty(); at = at.parent_path()) {
            if (fs::is_regular_file(at / "build.json")) {
                scene.contentRoot = at;
                break;
            }
            // The parent of a root path is that path itself, so without this the loop would not
            // end.
            if (at == at.root_path()) break;
        }
        if (scene.contentRoot.empty())
            throw std::runtime_error(file.string() + ": no content folder (with a build.json) above it; give --content");
    }
    scene.contentPath = scene.file.lexically_relative(scene.contentRoot).generic_string();
    // An empty result means no relative path exists, and a leading ".." means the file lies
    // outside the content folder.
    if (scene.contentPath.empty() || scene.contentPath.starts_with(".."))
        throw std::runtime_error(file.string() + ": not inside the content folder " + scene.contentRoot.string());
    // Binary mode keeps CRLF line ends as they are, so bytes the edits do not touch go back
    // unchanged.
    std::ifstream in(scene.file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    scene.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return scene;
}

// Loads the text it is given, not the file on disk, so edited text can be tried before anything is
// written.
PreparedScene SceneFile::Load(std::string_view newText) const {
    return PrepareSceneFromText(contentPath, newText, SceneNameOf(contentPath));
}

void SceneFile::Replace(std::string_view newText) const {
    // The new text goes into a hidden neighbour first, so a failed write leaves the scene file
    // whole. Being in the same folder lets the rename simply swap it in: town.json is written as
    // .town.json.author-new.
    const fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".author-new");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(newText.data(), static_cast<std::streamsize>(newText.size()));
        // Closing flushes the buffer, so a full disk may show only now; the stream is tested
        // afterwards for that reason.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw std::runtime_error(temporary.string() + ": cannot be written");
        }
    }
    std::error_code error;
    // The rename puts a new file in the old one's place, so the old permissions are copied over
    // first. Only the rename's own result decides success, as it overwrites error.
    fs::permissions(temporary, fs::status(file).permissions(), error);
    fs::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw std::runtime_error(file.string() + ": cannot be replaced: " + error.message());
    }
}

std::vector<int> IndexPath(const GameObject& object) {
    std::vector<int> path;
    const Transform* at = &object.transform();
    // Indices are gathered from the object upwards and reversed at the end: the third child of the
    // first child of the second root gives {1, 0, 2}. The path always has at least the root's
    // index.
    for (; at->parent(); at = at->parent()) path.push_back(IndexIn(at->parent()->children(), at));
    path.push_back(IndexIn(object.scene().roots(), at));
    std::reverse(path.begin(), path.end());
    return path;
}

const GameObject* ObjectAt(const Scene& scene, const std::vector<int>& path) {
    // A path from another load may not fit this scene, so running out of roots or children gives
    // null.
    if (path.empty() || path[0] >= static_cast<int>(scene.roots().size())) return nullptr;
    const Transform* at = scene.roots()[path[0]];
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] >= at->childCount()) return nullptr;
        at = &at->GetChild(path[i]);
    }
    return &at->gameObject();
}

const Component* SameComponentIn(const Scene& scene, const Component& holder) {
    const GameObject* object = ObjectAt(scene, IndexPath(holder.gameObject()));
    if (!object) return nullptr;
    int rank = RankOf(holder);
    for (const auto& component : object->components()) {
        const Component& each = *component;
        // The rank drops only on a type match, because && evaluates it last. Starting at 1, the
        // first match is passed over and the second returned.
        if (typeid(each) == typeid(holder) && rank-- == 0) return component.get();
    }
    return nullptr;
}

std::string SetFieldText(std::string_view text, const Component& holder, std::string_view field, std::string_view valueText) {
    // Scanned anew on each call, since an earlier edit may have shifted every offset behind it.
    const Value doc = json_text::Scan(text);
    const std::vector<int> path = IndexPath(holder.gameObject());
    const Value* objects = doc.Find("objects");
    if (!objects || objects->kind != Value::Kind::Array || path[0] >= static_cast<int>(objects->items.size())) Differs();
    const Value* node = &objects->items[path[0]];
    const Transform* at = holder.gameObject().scene().roots()[path[0]];
    // node and at step down together, and depth indexes the next entry of the path.
    for (size_t depth = 1;; ++depth) {
        if (node->kind != Value::Kind::Object) Differs();
        // Tested before the end of the path, so a holder on the instance's own top object goes
        // into the overrides as well.
        if (node->Find("template")) return SetInOverrides(text, *node, *at, holder, field, valueText);
        if (depth == path.size()) break;
        const Value* children = node->Find("children");
        if (!children || children->kind != Value::Kind::Array || path[depth] >= static_cast<int>(children->items.size())) Differs();
        node = &children->items[path[depth]];
        at = &at->GetChild(path[depth]);
    }
    const Value* components = node->Find("components");
    if (!components || components->kind != Value::Kind::Array) Differs();
    const std::string& type = TypeNameOf(holder);
    int rank = RankOf(holder);
    for (const Value& component : components->items) {
        const Value* typeName = component.Find("type");
        // The type is compared by registered name, and the rank picks among equal types as in
        // SameComponentIn. An entry that is not an object has no members, finds no "type" and is
        // passed over.
        if (typeName && json_text::StringOf(text, *typeName) == type && rank-- == 0)
            return json_text::SetMember(text, component, field, valueText);
    }
    Differs();
}

}  // namespace lt::app
