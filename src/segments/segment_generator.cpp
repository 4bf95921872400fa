#include "segments/segment_generator.h"

#include "platform/data/content_library.h"
#include "platform/data/instantiate.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_mesh_surface.h"
#include "segments/event_transfer_object.h"
#include "segments/path_baker.h"
#include "segments/resource_manager.h"
#include "segments/segment.h"

namespace lifetrail {

void SegmentGenerator::GenerateSegment() {
    // Built inactive so that the segment finds its parts when it comes to life.
    GameObject& root = GameObject::Create(_segmentName, nullptr, false);
    Segment& segment = root.AddComponent<Segment>();
    GameObject& joinPoint = GameObject::Create("SegmentJoinPoint");
    segment.SegmentJoinPoint = &joinPoint.transform();
    segment.IsCloneSegment = false;
    root.AddComponent<EventTransferObject>();
    root.AddComponent<ResourceManager>();
    root.AddComponent<PathBaker>();
    root.AddComponent<NavMeshSurface>();
    root.AddComponent<NavMeshModifier>();
    GameObject::Create("Statics", &root.transform()).transform().SetLocalPosition(vec3::zero);
    root.SetActive(true);
    ContentLibrary& content = Content();
    Instantiate(content.LoadTemplate(_playerTemplate), vec3::zero, Identity(), &root.transform());
    Instantiate(content.LoadTemplate(_sectionLoaderTemplate), vec3::zero, Identity(), &root.transform());
    Engine::Current().DestroyImmediate(gameObject());
}

LT_REGISTER_COMPONENT(SegmentGenerator, Component) {
    field("_segmentName", &SegmentGenerator::_segmentName);
    field("_playerTemplate", &SegmentGenerator::_playerTemplate);
    field("_sectionLoaderTemplate", &SegmentGenerator::_sectionLoaderTemplate);
    method("GenerateSegment", &SegmentGenerator::GenerateSegment);
}

}  // namespace lifetrail
