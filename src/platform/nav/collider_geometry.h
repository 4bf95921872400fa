#pragma once
// Physics colliders as walkable geometry: a surface builds from the solid colliders below it as
// well as from its own geometry sources. Boxes and meshes go in as they are; spheres and capsules
// as the boxes that bound them, which is as fine as the voxels a surface is built from.

namespace lt {

class Component;
struct NavGeometry;

/// Adds the component's geometry when it is an enabled, non-trigger collider; false otherwise.
bool CollectColliderGeometry(const Component& component, NavGeometry& out);

}  // namespace lt
