// Scene and template files to checked descriptions: every name, type, field and template resolved
// here, so that building objects later only reads values.

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/scene_desc.h"

namespace lt::detail {
namespace {

using Json = nlohmann::json;

// In Object, an object with 255 ancestors passes and one with 256 is refused, which makes 256
// levels counting the top object.
constexpr int kMaxDepth = 256;

// The node holds a pointer into the document, so the document has to outlive it; SceneDesc::files
// is what keeps it.
DataNode Node(const Json& j) { return DataNode(&j); }

const std::string& RequiredString(const DataNode& node, std::string_view key) {
    try {
        return node.Find(key).AsString();
    } catch (const DataError& error) {
        throw error.Inside("\"" + std::string(key) + "\"");
    }
}

Vector3 ReadVector3(const DataNode& node) {
    node.ExpectArray(3);
    return {node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat()};
}

// Appends to one SceneDesc while walking the JSON. Objects and scopes refer to one another by
// index, because both vectors grow during the walk and a reference held across a nested Object or
// Splice call could dangle. The scope passed down tells which file a value was written in and is
// stored with it, so that references can be looked up there later.
class Compiler {
public:
    Compiler(SceneDesc& desc, ContentLibrary& library) : _desc(desc), _library(library) {}

    int NewScope(const std::string& file) {
        _desc.scopes.push_back({file, {}, {}});
        return static_cast<int>(_desc.scopes.size()) - 1;
    }

    /// Adds the object (and its subtree) described by node; returns its index.
    int Object(const DataNode& node, int parent, int scope) {
        node.ExpectObject();
        int depth = 0;
        for (int p = parent; p >= 0; p = _desc.objects[p].parent) ++depth;
        // Building and destroying walk the hierarchy recursively; keep a file from exhausting the stack.
        if (depth >= kMaxDepth)
            throw DataError(DescPath(_desc, parent), "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
        if (node.Find("template").present()) return Instance(node, parent, scope);
        // The slot is taken before the children are compiled; this gives the order SceneDesc
        // promises, with parents first and subtrees contiguous.
        const int index = static_cast<int>(_desc.objects.size());
        _desc.objects.emplace_back();
        _desc.objects.back().parent = parent;
        _desc.objects.back().scope = scope;
        // These wait until the pass is over, so the result does not depend on key order:
        // components are compiled first, then the object is registered under its id, then the
        // children follow.
        DataNode id, components, children;
        try {
            // One pass over the keys; the name may come after a key in error, so errors fetch it.
            node.ForEachMember([&](const std::string& key, DataNode value) {
                try {
                    if (key == "name")
                        _desc.objects[index].name = value.AsString();
                    else if (key == "components")
                        components = value;
                    else if (key == "children")
                        children = value;
                    else if (key == "id")
                        id = value;
                    else
                        ObjectKey(index, scope, key, value);
                } catch (const DataError& error) {
                    throw error.Inside(key);
                }
            });
            if (components.present()) {
                components.ExpectArray();
                _desc.objects[index].components.reserve(components.size());
                for (size_t i = 0; i < components.size(); ++i) Component(index, scope, components[i]);
            }
            // Checked inside the try so that the error names this object, although the children
            // are compiled after it.
            if (children.present()) children.ExpectArray();
        } catch (const DataError& error) {
            // A name that is not a string is skipped, because AsString would throw again from this
            // handler and hide the first error. The path then ends in the default "GameObject".
            if (DataNode name = node.Find("name"); name.IsString()) _desc.objects[index].name = name.AsString();
            throw error.Inside(DescPath(_desc, index));
        }
        // The name is final by now, as Register needs, since it copies the name into the scope's
        // roots. This call and the loop over the children stand outside the try: their errors
        // already carry a full path, and wrapping them would add this object's path a second time.
        Register(index, scope, id, parent);
        for (size_t i = 0; i < children.size(); ++i) Object(children[i], index, scope);
        return index;
    }

private:
    // Shared by plain objects, a template instance's own keys and overrides. The object may
    // therefore already hold values from a template, and a key given here replaces just what it
    // names.
    void ObjectKey(int index, int scope, const std::string& key, const DataNode& value) {
        ObjectDesc& o = _desc.objects[index];
        if (key == "id") return;  // registered once the object is complete
        if (key == "active") {
            o.active = value.AsBool();
        } else if (key == "tag") {
            o.tag = value.AsString();
        } else if (key == "layer") {
            o.layer = value.AsInt();
        } else if (key == "transform") {
            // A null kind leaves transformKind and transform.type as they are, so "transform" in
            // an override can still set fields of the kind the template gave the object.
            Placement(o, value, nullptr, scope);
        } else if (const TransformKind* kind = FindTransformKind(key)) {
            Placement(o, value, kind, scope);
        } else {
            throw DataError("unknown key of an object");
        }
    }

    void Placement(ObjectDesc& o, const DataNode& value, const TransformKind* kind, int scope) {
        value.ExpectObject();
        if (kind) {
            const TypeInfo* type = FindType(kind->type);
            if (!type) throw DataError("the transform type is not registered");
            o.transformKind = kind;
            o.transform.type = type;
        }
        value.ForEachMember([&](const std::string& key, DataNode v) {
            try {
                if (key == "position") {
                    o.position = ReadVector3(v);
                } else if (key == "rotation") {
                    o.rotation = Euler(ReadVector3(v));
                } else if (key == "scale") {
                    o.scale = ReadVector3(v);
                } else {
                    // Without a transform kind there is no type to ask, and just the three keys
                    // above are accepted.
                    const FieldInfo* field = o.transform.type ? o.transform.type->FindField(key) : nullptr;
                    if (!field) throw DataError("unknown key of a transform");
                    SetValue(o.transform, field, v, scope);
                }
            } catch (const DataError& error) {
                throw error.Inside("." + key);
            }
        });
    }

    // The type is looked up before the pass, so "type" may stand anywhere in the node. Field names
    // are checked here, but their values are stored as unread nodes; converting them is left to
    // FieldInfo::read when objects are built.
    void Component(int index, int scope, const DataNode& node) {
        node.ExpectObject();
        const std::string& typeName = RequiredString(node, "type");
        const TypeInfo* type = FindType(typeName);
        if (!type || type->kind != TypeKind::Component) throw DataError("unknown component type '" + typeName + "'");
        if (FindTransformKind(type->type)) throw DataError(typeName + " is a transform; give it with its own key");
        if (!type->makeComponent) throw DataError(typeName + " is an abstract base; name one of its kinds");
        ComponentDesc c;
        c.type = type;
        c.values.reserve(8);
        node.ForEachMember([&](const std::string& key, DataNode value) {
            if (key == "type") return;
            // Tested before the registered fields, so a field registered under the name "enabled"
            // could not be set from a file.
            if (key == "enabled") {
                try {
                    c.enabled = value.AsBool();
                } catch (const DataError& error) {
                    throw error.Inside(typeName + ".enabled");
                }
                return;
            }
            const FieldInfo* field = type->FindField(key);
            if (!field) throw DataError(typeName + "." + key, "unknown field");
            SetValue(c, field, value, scope);
        });
        _desc.objects[index].components.push_back(std::move(c));
    }

    /// A later value for the same field replaces the earlier one: overrides read each field once.
    static void SetValue(ComponentDesc& c, const FieldInfo* field, const DataNode& value, int scope) {
        for (FieldValue& v : c.values)
            if (v.field == field) {
                // The scope is replaced along with the value. If a template in scope 1 sets a
                // field to 2 and the instance in scope 0 overrides it with 5, the single entry
                // left holds 5 and scope 0, and a reference given this way is looked up in the
                // overriding file.
                v = {field, value, scope};
                return;
            }
        c.values.push_back({field, value, scope});
    }

    void Register(int index, int scope, const DataNode& id, int parent) {
        RefScope& s = _desc.scopes[scope];
        // An object without a parent in its own scope is one of that scope's roots.
        if (parent < 0 || _desc.objects[parent].scope != scope) s.roots.emplace_back(_desc.objects[index].name, index);
        if (!id.present()) return;
        const std::string& name = id.AsString();
        // emplace keeps the first entry and returns false for a repeated id. Ids are unique per
        // scope, not per description, so two instances of one template can carry the same ids.
        if (!s.ids.emplace(name, index).second)
            throw DataError(DescPath(_desc, index), "id '" + name + "' is used twice in this file");
    }

    // Copies the template's objects in, then changes the copies in a fixed order whatever the
    // order in the file: name, the instance's own keys, overrides. With "active": true on the
    // instance and "active": false in the override for "", the object ends up inactive.
    int Instance(const DataNode& node, int parent, int scope) {
        const std::string& templatePath = RequiredString(node, "template");
        // LoadTemplate stays outside this try, so an error inside the template's file is not given
        // the place of the instance. No object exists yet for DescPath, hence the path put
        // together by hand, as in "Room/Door: template".
        try {
            _library.Resolve(templatePath);
        } catch (const DataError& error) {
            DataNode name = node.Find("name");
            const std::string here = name.IsString() ? name.AsString() : "(template instance)";
            throw error.Inside((parent < 0 ? here : DescPath(_desc, parent) + "/" + here) + ": template");
        }
        Template t = _library.LoadTemplate(templatePath);
        const int root = Splice(*t.desc(), parent);
        ObjectDesc& r = _desc.objects[root];
        if (DataNode name = node.Find("name"); name.present()) r.name = name.AsString();
        try {
            node.ForEachMember([&](const std::string& key, DataNode value) {
                if (key == "template" || key == "name" || key == "overrides") return;
                if (key == "children" || key == "components")
                    throw DataError(key, "a template instance changes its objects through \"overrides\"");
                try {
                    ObjectKey(root, scope, key, value);
                } catch (const DataError& error) {
                    throw error.Inside(key);
                }
            });
            if (DataNode overrides = node.Find("overrides"); overrides.present()) {
                overrides.ExpectObject();
                overrides.ForEachMember([&](const std::string& target, DataNode patch) {
                    try {
                        Override(FindInTemplate(root, target), scope, patch);
                    } catch (const DataError& error) {
                        throw error.Inside("overrides[\"" + target + "\"]");
                    }
                });
            }
        } catch (const DataError& error) {
            throw error.Inside(DescPath(_desc, root));
        }
        // Fields filled by the template are not affected, since each FieldValue carries its own
        // scope.
        _desc.objects[root].scope = scope;  // its own keys now come from this file
        Register(root, scope, node.Find("id"), parent);
        return root;
    }

    /// Copies a template's description in under parent; returns the index of its root.
    int Splice(const SceneDesc& t, int parent) {
        // Both offsets must be taken before anything is appended. With 5 objects and 2 scopes
        // present, the template's object 3 becomes 8 and its scope 0 becomes 2; its root, whose
        // parent is -1, is hung under parent instead.
        const int objectOffset = static_cast<int>(_desc.objects.size());
        const int scopeOffset = static_cast<int>(_desc.scopes.size());
        // The copied values point into these documents, so sharing them keeps the values valid
        // once the caller's Template is gone.
        _desc.files.insert(_desc.files.end(), t.files.begin(), t.files.end());
        for (RefScope s : t.scopes) {
            for (auto& entry : s.ids) entry.second += objectOffset;
            for (auto& entry : s.roots) entry.second += objectOffset;
            _desc.scopes.push_back(std::move(s));
        }
        for (ObjectDesc o : t.objects) {
            o.parent = o.parent < 0 ? parent : o.parent + objectOffset;
            o.scope += scopeOffset;
            for (FieldValue& v : o.transform.values) v.scope += scopeOffset;
            for (ComponentDesc& c : o.components)
                for (FieldValue& v : c.values) v.scope += scopeOffset;
            _desc.objects.push_back(std::move(o));
        }
        // A template's top object is compiled first and has index 0, so its copy lands exactly on
        // the offset.
        return objectOffset;
    }

    /// "" is the instance's root, "Door/Knob" a path below it.
    int FindInTemplate(int root, std::string_view path) {
        // Parents come before their children, so each search can start just after the current
        // object, and it runs to the end of the list because the instance was spliced in last.
        // "Door/Knob" finds Door among the root's children, then Knob among Door's. Among siblings
        // of the same name the first is taken.
        int current = root;
        while (!path.empty()) {
            size_t slash = path.find('/');
            std::string_view part = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            int found = -1;
            for (int i = current + 1; i < static_cast<int>(_desc.objects.size()); ++i)
                if (_desc.objects[i].parent == current && _desc.objects[i].name == part) {
                    found = i;
                    break;
                }
            if (found < 0) throw DataError("no object '" + std::string(part) + "' in the template");
            current = found;
        }
        return current;
    }

    // A key that names a registered component type patches that component; anything else is
    // treated as a key of the object itself. Components can be changed this way but not added.
    void Override(int index, int scope, const DataNode& patch) {
        patch.ExpectObject();
        patch.ForEachMember([&](const std::string& key, DataNode value) {
            ObjectDesc& o = _desc.objects[index];
            const TypeInfo* type = FindType(key);
            if (!type || type->kind != TypeKind::Component) {
                try {
                    ObjectKey(index, scope, key, value);
                } catch (const DataError& error) {
                    throw error.Inside(key);
                }
                return;
            }
            // The type must match exactly: naming a base type does not reach a derived component.
            // If the object has several of the type, the first is patched.
            auto c = std::find_if(o.components.begin(), o.components.end(), [&](const ComponentDesc& d) { return d.type == type; });
            if (c == o.components.end()) throw DataError(key, "the object has no such component");
            value.ExpectObject();
            value.ForEachMember([&](const std::string& fieldName, DataNode fieldValue) {
                if (fieldName == "enabled") {
                    c->enabled = fieldValue.AsBool();
                    return;
                }
                const FieldInfo* field = type->FindField(fieldName);
                if (!field) throw DataError(key + "." + fieldName, "unknown field");
                SetValue(*c, field, fieldValue, scope);
            });
        });
    }

    SceneDesc& _desc;
    ContentLibrary& _library;
};

void CountLines(std::string_view text, size_t byte, size_t& line, size_t& column) {
    line = 1;
    column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

}  // namespace

// Walks up the parent indices and puts each name in front. It is also called on unfinished
// descriptions, where an object may still have its default name.
std::string DescPath(const SceneDesc& desc, int index) {
    std::string path = desc.objects[index].name;
    for (int p = desc.objects[index].parent; p >= 0; p = desc.objects[p].parent) path = desc.objects[p].name + "/" + path;
    return path;
}

std::shared_ptr<const SourceFile> ParseFile(std::string path, std::string_view text) {
    auto file = std::make_shared<SourceFile>();
    file->path = std::move(path);
    try {
        file->doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions*/ true, /*ignore_comments*/ true);
    } catch (const Json::parse_error& error) {
        size_t line, column;
        CountLines(text, error.byte, line, column);
        std::string what = error.what();
        // Drop the library's own prefix ("[json.exception.parse_error.101] parse error at line 1, column 2: ").
        if (size_t colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        throw DataError("data: " + file->path + ":" + std::to_string(line) + ":" + std::to_string(column), what);
    } catch (const Json::exception& error) {
        // Other errors of the library, such as a number out of range, carry no byte position, so
        // the file alone is named.
        throw DataError("data: " + file->path, error.what());
    }
    return file;
}

namespace {

/// Compiles one file with `body(compiler, top node, scope)`; an error of this file is named by it.
template <class Body>
SceneDesc CompileFile(std::shared_ptr<const SourceFile> file, ContentLibrary& library, Body body) {
    SceneDesc desc;
    // Added before compiling, because the nodes stored in the description point into this
    // document.
    desc.files.push_back(file);
    Compiler compiler(desc, library);
    const int scope = compiler.NewScope(file->path);
    try {
        body(compiler, Node(file->doc), scope);
    } catch (const DataError& error) {
        // rfind with position 0 tests for a prefix. Without this check an error in a nested
        // template would be named by each file that uses it.
        if (error.where().rfind("data: ", 0) == 0) throw;  // from another file, named already
        throw error.Inside("data: " + file->path);
    }
    return desc;
}

}  // namespace

SceneDesc CompileScene(std::shared_ptr<const SourceFile> file, ContentLibrary& library) {
    return CompileFile(std::move(file), library, [](Compiler& compiler, DataNode top, int scope) {
        top.ExpectObject();
        // Checked before any object is compiled, so a misspelt "objects" is an error, while a file
        // without the key gives an empty scene.
        top.ForEachMember([](const std::string& key, DataNode) {
            if (key != "objects") throw DataError("unknown key '" + key + "' of a scene file (it holds \"objects\")");
        });
        DataNode objects = top.Find("objects");
        if (!objects.present()) return;
        objects.ExpectArray();
        for (size_t i = 0; i < objects.size(); ++i) compiler.Object(objects[i], -1, scope);
    });
}

// The single top object ends up at index 0, which Splice relies on when it returns the root.
SceneDesc CompileTemplate(std::shared_ptr<const SourceFile> file, ContentLibrary& library) {
    return CompileFile(std::move(file), library,
                       [](Compiler& compiler, DataNode top, int scope) { compiler.Object(top, -1, scope); });
}

}  // namespace lt::detail
