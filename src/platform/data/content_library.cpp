/*
 * Turns content paths into files under the root and reads assets and templates from them, each
 * kept in a cache. Resolve checks a path and normalises it, and the result relative to the root is
 * the cache key, so different spellings share one entry. On a miss, the key is put on the shared
 * list of files being read, the file is parsed and converted, and only a complete result is
 * cached; a failed read leaves no entry and the next call tries again. Asset fields inside a
 * record come back through LoadAsset, which is how cycles show up.
 */
#include "platform/data/content_library.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/file_read.h"
#include "platform/core/type_name.h"
#include "platform/data/data_error.h"
#include "platform/data/field_codec.h"
#include "platform/data/registry.h"
#include "platform/data/scene_desc.h"

namespace lt {
namespace {

/// Data assets hold values, not scene objects.
class AssetReader final : public ReadContext {
public:
    explicit AssetReader(ContentLibrary& library) : _library(library) {}
    void ResolveLater(const DataNode&, std::function<void(GameObject&)>) override {
        throw DataError("a data asset cannot refer to scene objects");
    }
    std::shared_ptr<const void> LoadAsset(std::string_view path, std::type_index type) override {
        return _library.LoadAsset(path, type);
    }

private:
    ContentLibrary& _library;
};

/// Marks a file as being read for as long as it lives; reading it again meanwhile is a cycle.
class ReadingGuard {
public:
    // With a.json and b.json being read, asking for a.json again throws "cycle: a.json -> b.json
    // -> a.json". A constructor that throws has pushed nothing and its destructor does not run, so
    // pop_back removes only the guard's own entry.
    ReadingGuard(std::vector<std::string>& reading, const std::string& path) : _reading(reading) {
        for (const std::string& p : reading)
            if (p == path) {
                std::string chain;
                for (const std::string& q : reading) chain += q + " -> ";
                throw DataError("data: " + path, "cycle: " + chain + path);
            }
        reading.push_back(path);
    }
    ~ReadingGuard() { _reading.pop_back(); }
    ReadingGuard(const ReadingGuard&) = delete;
    ReadingGuard& operator=(const ReadingGuard&) = delete;

private:
    std::vector<std::string>& _reading;
};

std::filesystem::path DefaultRoot() {
    const char* env = std::getenv("LIFETRAIL_CONTENT");
    // A variable that is set but empty counts as unset.
    return env && *env ? std::filesystem::path(env) : std::filesystem::path("content");
}

}  // namespace

ContentLibrary::ContentLibrary() : _root(DefaultRoot()) {}

void ContentLibrary::SetRoot(std::filesystem::path root) {
    _root = std::move(root);
    // Keys are relative to the root, so an old entry would otherwise answer for a file of the same
    // name in the new folder. Assets already handed out live on through their shared pointers.
    _assets.clear();
    _templates.clear();
}

std::filesystem::path ContentLibrary::Resolve(std::string_view contentPath) const {
    auto refuse = [&](const char* why) -> DataError {
        return DataError("data: '" + std::string(contentPath) + "'", why);
    };
    if (contentPath.empty()) throw refuse("empty content path");
    if (contentPath.find('\0') != std::string_view::npos) throw refuse("a content path cannot hold a NUL character");
    std::filesystem::path path(contentPath);
    // "C:x" on Windows has a root name without being absolute, hence the separate tests. The
    // leading backslash is tested by hand because elsewhere it is an ordinary character.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory() || contentPath.front() == '\\')
        throw refuse("a content path is relative to the content folder");
    // Works on the text alone, so the file need not exist: "a/../b.json" becomes "b.json", while
    // "a/../../b.json" becomes "../b.json" and is refused.
    std::filesystem::path normal = path.lexically_normal();
    if (normal.empty() || *normal.begin() == ".." || normal == ".") throw refuse("a content path cannot leave the content folder");
    return _root / normal;
}

std::string ContentLibrary::ReadText(std::string_view contentPath) const {
    std::string text, why;
    if (!ReadWholeFile(Resolve(contentPath), text, why))
        throw DataError("data: " + std::string(contentPath), "cannot read the file (" + why + ")");
    return text;
}

std::shared_ptr<const void> ContentLibrary::LoadAsset(std::string_view path, std::type_index type) {
    const TypeInfo* info = FindType(type);
    if (!info || info->kind != TypeKind::Record)
        throw DataError("data: " + std::string(path), "an asset field of a type that is not a registered record");
    std::string key = Resolve(path).lexically_relative(_root).generic_string();
    if (auto it = _assets.find(key); it != _assets.end()) {
        // The first read fixes a file's type; casting the untyped pointer to another record type
        // would be undefined behaviour.
        if (it->second.type != type) {
            const TypeInfo* held = FindType(it->second.type);
            throw DataError("data: " + key, "the asset is a " + (held ? held->name : std::string("?")) + ", not a " + info->name);
        }
        return it->second.data;
    }
    ReadingGuard guard(_reading, key);
    auto file = detail::ParseFile(key, ReadText(key));
    std::shared_ptr<void> record = info->makeRecord();
    AssetReader reader(*this);
    try {
        detail::ReadRecord(type, record.get(), DataNode(&file->doc), reader);
    } catch (const DataError& error) {
        // A place that starts with "data: " already names its file and passes unchanged. Others
        // gain the file and record name, so ".speed" becomes "data: KEY: RECORD.speed".
        if (error.where().rfind("data: ", 0) == 0) throw;
        throw error.Inside("data: " + key + ": " + info->name);
    }
    _assets.emplace(key, CachedAsset{type, record});
    return record;
}

Template ContentLibrary::LoadTemplate(std::string_view path) {
    std::string key = Resolve(path).lexically_relative(_root).generic_string();
    if (auto it = _templates.find(key); it != _templates.end()) return it->second;
    // Assets and templates share this list, so a cycle that runs through both kinds is caught too.
    ReadingGuard guard(_reading, key);
    auto file = detail::ParseFile(key, ReadText(key));
    auto desc = std::make_shared<detail::SceneDesc>(detail::CompileTemplate(file, *this));
    Template t(std::move(desc), key);
    _templates.emplace(key, t);
    return t;
}

std::vector<std::string> ContentLibrary::LoadedAssetPaths(std::type_index type) const {
    std::vector<std::string> paths;
    for (const auto& [path, asset] : _assets)
        if (asset.type == type) paths.push_back(path);
    // The map has no stable order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string ContentLibrary::FindResource(std::string_view name) const {
    const std::string where = "data: resources/" + std::string(name);
    std::filesystem::path base = Resolve("resources/" + std::string(name));
    // Resolve only guards the content folder: "../x" gives "x", which is inside it but outside
    // resources/.
    if (*base.lexically_relative(_root).begin() != "resources") throw DataError(where, "a resource name cannot leave resources/");
    const std::string stem = base.filename().string();
    std::string found;  // the first in name order, so that the choice does not depend on the file system
    std::error_code ec;
    // With the error code, a missing folder gives an empty loop and ends in "no such resource"
    // below.
    for (const auto& entry : std::filesystem::directory_iterator(base.parent_path(), ec)) {
        // Only the last extension is ignored: "door" matches door.json and door.png, but
        // "door.json" does not match door.json, whose stem is "door".
        if (!entry.is_regular_file(ec) || entry.path().stem() != stem) continue;
        std::string path = entry.path().lexically_relative(_root).generic_string();
        if (found.empty() || path < found) found = std::move(path);
    }
    if (found.empty()) throw DataError(where, "no such resource");
    return found;
}

ContentLibrary& Content() { return Engine::Current().GetSystem<ContentLibrary>(); }

Template LoadTemplateResource(std::string_view name) {
    ContentLibrary& content = Content();
    return content.LoadTemplate(content.FindResource(name));
}

}  // namespace lt
