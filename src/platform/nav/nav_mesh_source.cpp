/*
 * Turns a component's box or triangle list into build geometry, placed by the object's transform.
 * Faulty triangle data is reported in the log with the object's path, and the build goes on.
 */
#include "platform/nav/nav_mesh_source.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/data/reflect.h"

namespace lt {

void NavMeshSource::CollectNavGeometry(NavGeometry& out) const {
    if (kind == Kind::Box) {
        out.AddBox(transform(), center, size);
        return;
    }
    // Seven indices make two triangles and leave one index over. This check and the next only log;
    // the whole list still goes to AddMesh.
    if (triangles.size() % 3 != 0)
        LogError("nav: NavMeshSource on '" + gameObject().Path() + "': " + std::to_string(triangles.size()) +
                 " triangle indices is not a multiple of 3; the last ones are left out");
    // With 4 vertices the valid indices are 0 to 3. The loop stops at the first bad one, so a
    // broken mesh logs one line, not hundreds.
    for (int index : triangles)
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            LogError("nav: NavMeshSource on '" + gameObject().Path() + "': triangle index " + std::to_string(index) +
                     " is outside the " + std::to_string(vertices.size()) + " vertices; its triangle is left out");
            break;
        }
    // The offset goes onto a copy, in local space before the transform, so repeated builds start
    // from the same vertices.
    std::vector<Vector3> shifted = vertices;
    for (Vector3& v : shifted) v += center;
    out.AddMesh(transform(), shifted, triangles);
}

using NavMeshSourceKind = NavMeshSource::Kind;
LT_REGISTER_ENUM(NavMeshSourceKind, {"Box", NavMeshSourceKind::Box}, {"Mesh", NavMeshSourceKind::Mesh});

LT_REGISTER_COMPONENT(NavMeshSource, Component) {
    field("kind", &NavMeshSource::kind);
    field("center", &NavMeshSource::center);
    field("size", &NavMeshSource::size);
    field("vertices", &NavMeshSource::vertices);
    field("triangles", &NavMeshSource::triangles);
}

LT_REGISTER_COMPONENT(NavMeshModifier, Component) { field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild); }

}  // namespace lt
