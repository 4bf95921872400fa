#pragma once
// Scene: a named set of root objects. The engine keeps the loaded scenes, the active one (where
// new objects go) and a persistent scene for objects kept across loads.

#include <string>
#include <vector>

namespace lt {

class GameObject;
class Transform;

class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    /// Place in the build list; -1 for scenes made in code and the persistent scene.
    int buildIndex() const { return _buildIndex; }
    const std::vector<Transform*>& roots() const { return _roots; }

private:
    friend class Engine;
    friend class Transform;
    friend class GameObject;

    void AddRoot(Transform& root, int index = -1);
    void RemoveRoot(Transform& root);

    std::string _name;
    int _buildIndex;
    std::vector<Transform*> _roots;
};

}  // namespace lt
