#pragma once
// A scene file as the authoring commands edit it: where it sits in its content folder, its text,
// where a loaded object or component is written in that text, and the safe replacement of the
// file (the new text must load first, and the file changes in one step).

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/data/data_error.h"
#include "platform/data/scene_loader.h"

namespace lt::app {

/// A change that the scene file cannot hold, and why.
class NotWritable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SceneFile {
    std::filesystem::path file;
    std::filesystem::path contentRoot;
    std::string contentPath;  // relative to the content folder
    std::string text;

    /// The file and its content folder: `contentRoot` when given, else the nearest folder above
    /// the file that holds a build list. Throws std::runtime_error when there is none or the file
    /// cannot be read.
    static SceneFile Open(const std::filesystem::path& file, const std::filesystem::path& contentRoot);

    /// Loads `text` (not activated) in the current engine, whose content folder must be
    /// contentRoot; throws the loader's DataError.
    PreparedScene Load(std::string_view text) const;
    /// Writes `text` beside the file and renames it over the file.
    void Replace(std::string_view newText) const;
};

/// Child indexes from the scene root down: the same place in a reload of the same file.
std::vector<int> IndexPath(const GameObject& object);
const GameObject* ObjectAt(const Scene& scene, const std::vector<int>& path);
/// The holder's component of the same type and rank in a reload, or null.
const Component* SameComponentIn(const Scene& scene, const Component& holder);

/// `text` with the field of the holder's component set to `valueText`: in the component's own
/// object, or, for an object placed from a template, in the instance's "overrides".
/// Throws NotWritable when overrides cannot reach it (the template must be edited).
std::string SetFieldText(std::string_view text, const Component& holder, std::string_view field, std::string_view valueText);

/// Runs an author command's body in an engine of its own: an error is printed (a loader error as
/// the loader words it) and gives status 1, and the file is left as it was.
template <class Body>
int RunAuthorStep(std::ostream& err, Body&& body) {
    Engine engine;
    try {
        return body();
    } catch (const DataError& error) {
        err << error.what() << '\n';
    } catch (const std::exception& error) {
        err << "author: " << error.what() << '\n';
    }
    return 1;
}

}  // namespace lt::app
