#pragma once
// Template: a reusable object tree read from a template file, shared by every instance
// (see Instantiate in instantiate.h and content/README.md).

#include <memory>
#include <string>

namespace lt {

namespace detail {
struct SceneDesc;
}

class Template {
public:
    Template() = default;
    Template(std::shared_ptr<const detail::SceneDesc> desc, std::string path) : _desc(std::move(desc)), _path(std::move(path)) {}

    explicit operator bool() const { return _desc != nullptr; }
    /// Path relative to content/.
    const std::string& path() const { return _path; }
    const detail::SceneDesc* desc() const { return _desc.get(); }

private:
    std::shared_ptr<const detail::SceneDesc> _desc;
    std::string _path;
};

}  // namespace lt
