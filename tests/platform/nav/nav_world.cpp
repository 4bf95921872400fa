/*
 * Creates the surfaces, boxes and agents the navigation tests walk on, and steps the engine in
 * fixed frames.
 */
#include "nav_world.h"

namespace lt::test {

NavMeshSurface& MakeSurface(Vector3 position, float floorSize, const char* name) {
    GameObject& root = GameObject::Create(name);
    root.transform().SetPosition(position);
    auto& surface = root.AddComponent<NavMeshSurface>();
    GameObject& floor = GameObject::Create("Floor", &root.transform());
    auto& source = floor.AddComponent<NavMeshSource>();
    // A box 0.2 high centred at -0.1 has its top at exactly y = 0.
    source.center = Vector3(0, -0.1f, 0);
    source.size = Vector3(floorSize, 0.2f, floorSize);
    return surface;
}

GameObject& AddBox(NavMeshSurface& surface, Vector3 center, Vector3 size, const char* name) {
    GameObject& box = GameObject::Create(name, &surface.transform());
    box.transform().SetLocalPosition(center);
    box.AddComponent<NavMeshSource>().size = size;
    return box;
}

NavMeshAgent& MakeAgent(Vector3 position, const char* name) {
    // Created inactive and placed first, so that enabling the agent looks for the mesh at its real
    // position and not at the origin.
    GameObject& object = GameObject::Create(name, nullptr, false);
    object.transform().SetPosition(position);
    auto& agent = object.AddComponent<NavMeshAgent>();
    object.SetActive(true);
    return agent;
}

bool RunUntil(Engine& engine, float seconds, const std::function<bool()>& done) {
    // The count is cut to whole frames, and done is asked only after a step. A span under one
    // frame steps nothing and returns false.
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
        engine.Step(kFrame);
        if (done()) return true;
    }
    return false;
}

float FlatDistance(Vector3 a, Vector3 b) { return Distance(Vector2(a.x, a.z), Vector2(b.x, b.z)); }

}  // namespace lt::test
