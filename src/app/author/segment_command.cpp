/*
 * Adds a segment skeleton to a scene file by editing its text, and writes the file only after the
 * edited text has loaded as a scene. The command opens the file, checks the new name against the
 * loaded scene, picks an unused id for the join point, and appends the segment and then the join
 * point to "objects". That order matters, because the check of the result looks for the two
 * objects at the end of the scene's roots. Errors found on the way leave by exception before the
 * replacement step.
 */
#include "author/segment_command.h"

#include <set>

#include "author/json_text.h"
#include "author/scene_file.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "segments/segment.h"
#include "segments/segment_generator.h"

namespace lt::app {
namespace {

using lifetrail::Segment;
using lifetrail::SegmentSkeleton;
using json_text::Quote;
using json_text::Value;

// Walks the whole document, so ids of nested children count too. Any string member called "id" is
// collected; one that is not an object's id can only make the chosen id longer, never cause a
// clash.
void CollectIds(std::string_view text, const Value& value, std::set<std::string>& ids) {
    for (const json_text::Member& member : value.members) {
        if (member.key == "id" && member.value.kind == Value::Kind::String) ids.insert(json_text::StringOf(text, member.value));
        CollectIds(text, member.value, ids);
    }
    for (const Value& item : value.items) CollectIds(text, item, ids);
}

// The join point is a top object that every generated segment names the same way: an id of its
// own keeps the segment's reference to it unambiguous.
std::string FreeJoinPointId(std::string_view text, const Value& doc, const std::string& segmentName) {
    std::set<std::string> ids;
    CollectIds(text, doc, ids);
    const std::string base = segmentName + "_" + std::string(SegmentSkeleton::kJoinPoint);
    std::string id = base;
    // Starts at 2: with base B taken the next tries are B_2, then B_3, up to the first one not in
    // the set.
    for (int n = 2; ids.count(id); ++n) id = base + "_" + std::to_string(n);
    return id;
}

// Lines joined by '\n': AppendItem indents them as the scene's other objects.
std::string SegmentObjectText(const SegmentOptions& options, const std::string& joinPointId) {
    const std::string origin = R"("transform": { "position": [0, 0, 0], "rotation": [0, 0, 0] })";
    std::string text = "{ \"name\": " + Quote(options.name) + ",\n  \"components\": [\n";
    // The join point does not exist yet at this moment; the reference works because the second
    // append writes an object with this same id.
    text += "    { \"type\": \"Segment\", \"IsCloneSegment\": false, \"SegmentJoinPoint\": { \"ref\": " + Quote(joinPointId) + " } }";
    for (std::string_view part : SegmentSkeleton::kParts) text += ",\n    { \"type\": " + Quote(part) + " }";
    text += " ],\n  \"children\": [\n";
    text += "    { \"name\": " + Quote(SegmentSkeleton::kStatics) + ", \"transform\": { \"position\": [0, 0, 0] } },\n";
    text += "    { \"template\": " + Quote(options.playerTemplate) + ", " + origin + " },\n";
    text += "    { \"template\": " + Quote(options.gateTemplate) + ", " + origin + " } ] }";
    return text;
}

// Scans the text on each call, since a scan describes only the exact text it was made from. The
// item must already be valid JSON.
std::string AppendToObjects(const std::string& text, std::string_view item) {
    Value doc = json_text::Scan(text);
    if (doc.kind != Value::Kind::Object) throw std::runtime_error("the scene file is not an object");
    const Value* objects = doc.Find("objects");
    // Adds an empty list and starts again on the new text, which then has the member, so this goes
    // one level deep at most.
    if (!objects) return AppendToObjects(json_text::SetMember(text, doc, "objects", "[]"), item);
    if (objects->kind != Value::Kind::Array) throw std::runtime_error("the scene's \"objects\" is not a list");
    return json_text::AppendItem(text, *objects, item);
}

void CheckName(const std::string& name, const Scene& scene) {
    if (name.empty() || name.find('/') != std::string::npos)
        throw std::runtime_error("--name '" + name + "': a segment's name is not empty and holds no '/' (references use paths)");
    // Only top objects are compared; a child deeper in the scene may bear the same name.
    for (const Transform* root : scene.roots())
        if (root->gameObject().name() == name) throw std::runtime_error("the scene already has a top object named " + name);
}

// The new segment is the last object but one, the join point the last.
void CheckSkeleton(const Scene& scene, const std::string& name) {
    const auto& roots = scene.roots();
    const GameObject& segmentObject = roots[roots.size() - 2]->gameObject();
    const Segment* segment = segmentObject.GetComponent<Segment>();
    // The last test compares the loaded reference with the last root itself, which shows that the
    // id led to the new join point and not to another object of that name.
    if (segmentObject.name() != name || !segment || segment->IsCloneSegment || segment->SegmentJoinPoint != roots.back())
        throw std::runtime_error("the new segment did not load as written");
}

}  // namespace

int RunAuthorSegment(const SegmentOptions& options, std::ostream& out, std::ostream& err) {
    return RunAuthorStep(err, [&] {
        const SceneFile file = SceneFile::Open(options.scene, options.content);
        // Must come before the first Load, which requires the engine's content folder to be the
        // file's own.
        Content().SetRoot(file.contentRoot);
        // Loading the unedited text also shows that the scene was sound before, so a failure of
        // the second load comes from the addition.
        CheckName(options.name, *file.Load(file.text).scene);

        const std::string joinPointId = FreeJoinPointId(file.text, json_text::Scan(file.text), options.name);
        std::string text = AppendToObjects(file.text, SegmentObjectText(options, joinPointId));
        text = AppendToObjects(text, "{ \"name\": " + Quote(SegmentSkeleton::kJoinPoint) + ", \"id\": " + Quote(joinPointId) + " }");
        try {
            // A loader error is reworded here to say that nothing was written. The skeleton check
            // throws a plain runtime_error, which passes this handler and reaches RunAuthorStep
            // unchanged.
            CheckSkeleton(*file.Load(text).scene, options.name);
        } catch (const DataError& error) {
            throw std::runtime_error(file.contentPath + ": the new segment would not load, so nothing was written: " + error.what());
        }
        file.Replace(text);
        out << "author: " << file.contentPath << ": added the segment " << options.name << " and its "
            << SegmentSkeleton::kJoinPoint << '\n';
        return 0;
    });
}

}  // namespace lt::app
