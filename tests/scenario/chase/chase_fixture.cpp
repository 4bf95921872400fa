/*
 * Prepares each chase test from a clean, repeatable state: notes emptied, random seed fixed, scene
 * activated, then the navigation mesh built before the first frame runs.
 */
#include "chase_fixture.h"

#include "platform/nav/nav_mesh_surface.h"

namespace lifetrail::test {

LT_REGISTER_COMPONENT(ChaseNotes, Component) { method("Note", &ChaseNotes::Note); }

ChaseTest::ChaseTest(std::string_view scene) {
    ChaseNotes::notes.clear();
    Random::InitState(11);
    Content().SetRoot(CHASE_FIXTURES);
    PreparedScene prepared = PrepareScene(scene);
    engine.SetActiveScene(*prepared.scene);
    Activate(prepared);
    Find<NavMeshSurface>("Ground").BuildNavMesh();
    Frames(1);
}

}  // namespace lifetrail::test
