/*
 * Assembles a segment in the open scene and then removes the object it ran on. The component types
 * come from the names in SegmentSkeleton through the type registry, and the player and gate are
 * added under the root once it is active.
 */
#include "segments/segment_generator.h"

#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/instantiate.h"
#include "platform/data/registry.h"
#include "segments/segment.h"

namespace lifetrail {

void SegmentGenerator::GenerateSegment() {
    // Built inactive so that the segment finds its parts when it comes to life.
    GameObject& root = GameObject::Create(_segmentName, nullptr, false);
    Segment& segment = root.AddComponent<Segment>();
    // Created without a parent, so it is a top object and does not move with the segment's root.
    GameObject& joinPoint = GameObject::Create(std::string(SegmentSkeleton::kJoinPoint));
    segment.SegmentJoinPoint = &joinPoint.transform();
    // The default is true, which suits copies made from a template; this one belongs to the scene.
    segment.IsCloneSegment = false;
    for (std::string_view part : SegmentSkeleton::kParts) {
        const TypeInfo* type = FindType(part);
        if (!type || !type->makeComponent) throw DataError("segments: SegmentGenerator: " + std::string(part) + " is not registered");
        root.AddComponent(type->makeComponent());
    }
    GameObject::Create(std::string(SegmentSkeleton::kStatics), &root.transform()).transform().SetLocalPosition(vec3::zero);
    root.SetActive(true);
    ContentLibrary& content = Content();
    Instantiate(content.LoadTemplate(_playerTemplate), vec3::zero, Identity(), &root.transform());
    Instantiate(content.LoadTemplate(_sectionLoaderTemplate), vec3::zero, Identity(), &root.transform());
    // Has to stay the last statement: it destroys this component too, so no member may be used
    // afterwards.
    Engine::Current().DestroyImmediate(gameObject());
}

LT_REGISTER_COMPONENT(SegmentGenerator, Component) {
    field("_segmentName", &SegmentGenerator::_segmentName);
    field("_playerTemplate", &SegmentGenerator::_playerTemplate).doc("content path of the player's template");
    field("_sectionLoaderTemplate", &SegmentGenerator::_sectionLoaderTemplate)
        .doc("content path of the gate's template");
    method("GenerateSegment", &SegmentGenerator::GenerateSegment);
}

}  // namespace lifetrail
