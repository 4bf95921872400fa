#pragma once
// ContentLibrary: the content folder and what is read from it once and shared (data assets and
// templates). One per Engine: Content() makes it on first use.
//
// Content paths are relative to the content folder and never leave it: absolute paths and ".."
// escapes are refused with an error.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/data/asset.h"
#include "platform/data/template.h"

namespace lt {

class ContentLibrary : public EngineSystem {
public:
    static constexpr int kOrder = 900;

    ContentLibrary();
    /// The content folder; by default $LIFETRAIL_CONTENT or "content". Changing it forgets what
    /// was read from the old one.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return _root; }

    /// The file a content path names; throws DataError for a path that would leave the folder.
    std::filesystem::path Resolve(std::string_view contentPath) const;
    /// The whole file; throws DataError when it cannot be read.
    std::string ReadText(std::string_view contentPath) const;

    /// The shared asset of a registered record type at a content path; throws DataError.
    template <class T>
    Asset<T> LoadAsset(std::string_view path) {
        return Asset<T>(std::static_pointer_cast<const T>(LoadAsset(path, typeid(T))), std::string(path));
    }
    std::shared_ptr<const void> LoadAsset(std::string_view path, std::type_index type);
    /// The template at a content path, read once; throws DataError.
    Template LoadTemplate(std::string_view path);
    /// Every asset of T read so far, in path order (what the content check looks through).
    template <class T>
    std::vector<Asset<T>> LoadedAssets() const {
        std::vector<Asset<T>> found;
        for (const std::string& path : LoadedAssetPaths(typeid(T)))
            found.emplace_back(std::static_pointer_cast<const T>(_assets.at(path).data), path);
        return found;
    }
    std::vector<std::string> LoadedAssetPaths(std::type_index type) const;

    /// The content path of content/resources/NAME.* (NAME may hold folders); throws DataError
    /// when there is none.
    std::string FindResource(std::string_view name) const;

private:
    struct CachedAsset {
        std::type_index type;
        std::shared_ptr<const void> data;
    };

    std::filesystem::path _root;
    std::unordered_map<std::string, CachedAsset> _assets;
    std::unordered_map<std::string, Template> _templates;
    std::vector<std::string> _reading;  // files being read, to report cycles
};

/// The current engine's content library.
ContentLibrary& Content();

/// Resources: content/resources/NAME.*
template <class T>
Asset<T> LoadResource(std::string_view name) {
    ContentLibrary& content = Content();
    return content.LoadAsset<T>(content.FindResource(name));
}
Template LoadTemplateResource(std::string_view name);

}  // namespace lt
