/*
 * Tests a loaded scene, the loaded segment data and a level order text against what the game
 * needs, and adds a finding for each breach. CheckScene wraps the scene in a SceneRules, whose
 * rules gather their components through All and write through Report, so a finding carries the
 * scene's file and an object path. The rules do not depend on each other: one that reports does
 * not stop the next. CheckSegmentData sees only assets already loaded, so it has to run after the
 * content is read.
 */
#include "check/level_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#include "map/map_opener.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/registry.h"
#include "platform/render/image.h"
#include "player/transfer_object.h"
#include "scenario/afterlife/ghost.h"
#include "screens/level_end_panel.h"
#include "segments/event_firer.h"
#include "segments/event_listener.h"
#include "segments/event_transfer_object.h"
#include "segments/life_report.h"
#include "segments/resource_components.h"
#include "segments/resource_manager.h"
#include "segments/section_loader.h"
#include "segments/segment.h"
#include "segments/segment_data_so.h"
#include "services/config/remote_config_manager.h"
#include "shell/game_manager.h"
#include "shell/scene_system.h"

namespace lt::app {
namespace {

using namespace lifetrail;

// The scene singletons a level's stages, screens and services reach for.
constexpr const char* kLevelSingletons[] = {"SegmentController", "TickIcon",         "CounterEnabler",
                                            "GameManager",       "LevelEndPanel",    "CircleTransition",
                                            "RevivePanel",       "AfterLifeSequence"};
// What every segment object carries for its stage to run.
constexpr const char* kSegmentParts[] = {"EventTransferObject", "ResourceManager", "PathBaker", "NavMeshModifier"};

/// A number in its shortest round-trip form ("0.5", "12").
std::string ShortNumber(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The rules for one scene. It only refers to the scene and the findings, so both must outlive it;
// const methods can still add findings through the reference.
struct SceneRules {
    const LoadedScene& scene;
    int sceneCount;
    Findings& findings;

    void Report(const GameObject* where, std::string message) const {
        findings.push_back({scene.file, where ? where->Path() : std::string(), std::move(message)});
    }

    /// A numeric field whose registration gives a range holds a value outside it.
    void FieldRanges() const {
        for (const Component* component : All<Component>()) {
            // All returns base pointers, so the lookup goes by the object's dynamic type; a
            // component of an unregistered type is skipped.
            const TypeInfo* type = FindType(std::type_index(typeid(*component)));
            if (!type) continue;
            const void* owner = component;  // registry pointers to components are Component*
            type->ForEachField([&](const FieldInfo& field) {
                if (!field.range || !field.number) return;
                const double value = field.number(owner);
                const auto [min, max] = *field.range;
                // Both ends belong to the range, and a NaN fails both comparisons, so it is
                // reported too. With a range of 0..1, the value 1 passes and 1.5 gives "= 1.5 is
                // outside 0..1".
                if (value >= min && value <= max) return;
                std::string message = type->name + "." + field.name + " = " + ShortNumber(value) + " is outside " +
                                      ShortNumber(min) + ".." + ShortNumber(max);
                if (!field.unit.empty()) message += " " + field.unit;
                if (!field.doc.empty()) message += " (" + field.doc + ")";
                Report(&component->gameObject(), std::move(message));
            });
        }
    }

    template <class T>
    std::vector<T*> All() const {
        // The `true` below takes in inactive objects; a rule that wants only active ones has to
        // filter them itself, as GatesMatchTemplate does with ActiveWithin.
        std::vector<T*> found;
        for (Transform* root : scene.prepared.scene->roots()) root->gameObject().GetComponentsInChildren<T>(found, true);
        return found;
    }

    // Searches by registered name, depth first from each root, and stops at the first hit. A name
    // the registry does not know counts as missing, so a renamed type ends as a finding.
    bool HasComponent(const char* typeName) const {
        const TypeInfo* type = FindType(typeName);
        if (!type) return false;
        std::function<bool(GameObject&)> search = [&](GameObject& object) {
            if (type->findOn(object)) return true;
            for (Transform* child : object.transform().children())
                if (search(child->gameObject())) return true;
            return false;
        };
        for (Transform* root : scene.prepared.scene->roots())
            if (search(root->gameObject())) return true;
        return false;
    }

    void LevelSingletons() const {
        for (const char* name : kLevelSingletons)
            if (!HasComponent(name)) Report(nullptr, std::string("no ") + name + " in the scene (every level needs one)");
        for (GameManager* manager : All<GameManager>())
            if (!manager->InternetChecker) Report(&manager->gameObject(), "GameManager.InternetChecker names no connectivity checker");
    }

    void SegmentParts(const Segment& segment) const {
        for (const char* name : kSegmentParts) {
            const TypeInfo* type = FindType(name);
            if (!type || !type->findOn(segment.gameObject())) Report(&segment.gameObject(), std::string("no ") + name + " on the segment object");
        }
    }

    // A failed stage's copy takes over the scene segment's gates by position, so the template's
    // active gates must be the same ones in the same order.
    void GatesMatchTemplate(const Segment& segment) const {
        const std::string& path = segment.SegmentTemplate();
        if (path.empty()) return;
        Template original;
        try {
            original = Content().LoadTemplate(path);
        } catch (const DataError& error) {
            Report(&segment.gameObject(), std::string("_segmentTemplate: ") + error.what());
            return;
        }
        std::vector<std::string> templateGates;
        try {
            // The copy is destroyed before InspectCopy returns, so the gates leave the callback as
            // path strings, not as pointers.
            InspectCopy(original, [&](GameObject& copy) {
                std::vector<SectionLoader*> gates;
                copy.GetComponentsInChildren<SectionLoader>(gates, true);
                for (SectionLoader* gate : gates)
                    if (ActiveWithin(gate->gameObject(), copy)) templateGates.push_back(RelativePath(gate->gameObject(), copy));
            });
        } catch (const DataError&) {
            return;  // reported with the template's own file
        }
        // An empty slot goes in as "(none)", so the gates after it keep their positions and the
        // message shows where the gap is.
        std::vector<std::string> sceneGates;
        for (const Ref<SectionLoader>& gate : segment.SectionLoaders())
            sceneGates.push_back(gate ? RelativePath(gate->gameObject(), segment.gameObject()) : "(none)");
        // Length, order and text all count: template gates [A, B] against segment gates [B, A] is
        // a finding, although the names are the same.
        if (templateGates != sceneGates)
            Report(&segment.gameObject(), "its template " + path + " has the active gates " + List(templateGates) +
                                              ", the segment's _sectionLoaders are " + List(sceneGates));
    }

    // Stages stay near the origin and under the afterlife (at y = 1000) and the report board;
    // far out, physics and path finding lose their precision and the level cannot be played.
    void StagePlace(const Segment& segment) const {
        constexpr float kReach = 1000, kCeiling = 500;
        const Vector3 p = segment.transform().position();
        // Comparisons with NaN are false, so without this test a NaN position would slip past
        // every limit below.
        const bool finite = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        // Each axis is tested by itself, and the ends differ: x = 1000 and y = -1000 pass, while y
        // = 500 is reported.
        if (!finite || std::abs(p.x) > kReach || std::abs(p.z) > kReach || p.y >= kCeiling || p.y < -kReach)
            Report(&segment.gameObject(), "the stage stands at " + Describe(p) + ": stages stay within 1000 units of the origin and below y = 500");
    }

    // A drop-off fires its callback when its count reaches the size; below 1 it never does.
    void DropOffSizes() const {
        for (TransferObject* dropOff : All<TransferObject>())
            if (dropOff->CollectionSize() < 1)
                Report(&dropOff->gameObject(), "TransferObject._collectionSize is " + std::to_string(dropOff->CollectionSize()) +
                                                   ": the drop-off never fills, so its stage cannot be finished");
    }

    // The scene system's order and the one the logo's configuration manager holds until the
    // fetch is handled both pick level scenes.
    void LevelOrders() const {
        // Positions in the message count from 0 but levels from 1: an order of 3, 0 gives "[1]:
        // level 0 has no scene".
        auto check = [&](const Component& holder, const std::string& field, const std::vector<int>& order) {
            for (size_t i = 0; i < order.size(); ++i)
                if (std::string problem = LevelProblem(order[i], sceneCount); !problem.empty())
                    Report(&holder.gameObject(), field + "[" + std::to_string(i) + "]: " + problem);
        };
        for (SceneSystem* system : All<SceneSystem>()) check(*system, "SceneSystem.LevelOrder", system->LevelOrder);
        for (RemoteConfigManager* manager : All<RemoteConfigManager>())
            check(*manager, "RemoteConfigManager.NewLevelOrder", manager->NewLevelOrder);
    }

    void NodeData() const {
        for (MapOpener* map : All<MapOpener>()) {
            const auto& records = map->NodeDatas();
            for (size_t k = 0; k < records.size(); ++k)
                if (!records[k].IsComplete())
                    Report(&map->gameObject(), "MapOpener._nodeDatas[" + std::to_string(k) + "] (level " + std::to_string(k + 1) +
                                                   "): a node needs its locked, unlocked and current sprites, a special one its offer sprite");
        }
    }

    void Boards() const {
        for (LevelEndPanel* panel : All<LevelEndPanel>()) {
            // HasBoard comes first because the second test reads through LevelBoard; a board
            // without boxes is a separate mistake with its own message.
            if (!panel->HasBoard())
                Report(&panel->gameObject(), "LevelEndPanel._levelLifeReportsSO names no board");
            else if (panel->LevelBoard()->LifeReports.empty())
                Report(&panel->gameObject(), "the board " + panel->LevelBoard().path() + " has no boxes");
        }
    }

    void EventNames() const {
        // The relay is tested before its events are read through it. Names are compared exactly,
        // so a different case is a finding too, and the message gives the relay's path as the
        // place to look.
        auto check = [&](const Component& user, const char* field, const Ref<EventTransferObject>& relay, const std::string& name) {
            if (!relay)
                Report(&user.gameObject(), std::string(field) + " '" + name + "': no relay (_eto)");
            else if (!Contains(relay->GetAllEventData(), name))
                Report(&user.gameObject(), std::string(field) + " '" + name + "' is not an event of " + relay->gameObject().Path());
        };
        for (EventFirer* firer : All<EventFirer>()) check(*firer, "EventFirer._triggerEvent", firer->Relay(), firer->EventName());
        for (EventListener* listener : All<EventListener>())
            check(*listener, "EventListener._listenEvent", listener->Relay(), listener->EventName());
    }

    void ResourceNames() const {
        auto check = [&](const Component& user, const char* field, const Ref<ResourceManager>& manager, const std::string& name) {
            if (!manager)
                Report(&user.gameObject(), std::string(field) + " '" + name + "': no resource manager (_resourceManager)");
            else if (!Contains(manager->GetAllEventData(), name))
                Report(&user.gameObject(), std::string(field) + " '" + name + "' is not a counter of " + manager->gameObject().Path());
        };
        for (ResourceGenerator* user : All<ResourceGenerator>()) check(*user, "ResourceGenerator._resource", user->Manager(), user->ResourceName());
        for (ResourceListener* user : All<ResourceListener>()) check(*user, "ResourceListener._resource", user->Manager(), user->ResourceName());
        // One handler can name several counters, so a handler without a manager gives one finding
        // for each name it holds.
        for (AfterDialogueResourceHandler* user : All<AfterDialogueResourceHandler>())
            for (const std::string& name : user->ResourceNames()) check(*user, "AfterDialogueResourceHandler", user->Manager(), name);
    }

    // Inside this struct the name hides the Describe for findings; a call here with a Finding
    // would not compile.
    static std::string Describe(Vector3 p) {
        char text[96];
        std::snprintf(text, sizeof text, "(%g, %g, %g)", p.x, p.y, p.z);
        return text;
    }
    static bool Contains(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The object must be the root or lie below it, because the walk up the parents ends only at
    // the root. It reads each object's own flag and stops at the root, since the copy stands under
    // an inactive holder that must not make its gates count as inactive.
    static bool ActiveWithin(const GameObject& object, const GameObject& root) {
        for (const GameObject* at = &object; at != &root; at = &at->transform().parent()->gameObject())
            if (!at->activeSelf()) return false;
        return root.activeSelf();
    }
    // Makes paths in the copy and in the scene comparable. With the root "Level/Stage",
    // "Level/Stage/Gate" becomes "Gate"; the slash in the prefix keeps "Level/Stage2/Gate" whole.
    // An object outside the root keeps its full path, so it stands out in the comparison.
    static std::string RelativePath(const GameObject& object, const GameObject& root) {
        const std::string full = object.Path(), prefix = root.Path() + "/";
        return full.rfind(prefix, 0) == 0 ? full.substr(prefix.size()) : full;
    }
    static std::string List(const std::vector<std::string>& names) {
        std::string text = "[";
        for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
        return text + "]";
    }
    // Returns an empty text when the level has a scene. Levels count from 1 and fill the build
    // list from the first level's index to its end: if that index were 2, a list of 12 scenes
    // would hold levels 1 to 10, and both 0 and 11 would be problems. A list too short for any
    // level makes every number fail with "no level". Static, so CheckLevelOrderText can use it
    // without a scene.
    static std::string LevelProblem(int level, int sceneCount) {
        const int levels = sceneCount - SceneSystem::kFirstLevelBuildIndex;
        if (level >= 1 && level <= levels) return {};
        return "level " + std::to_string(level) + " has no scene (the build holds " +
               (levels > 0 ? "levels 1 to " + std::to_string(levels) : std::string("no level")) + ")";
    }
};

}  // namespace

void CheckScene(const LoadedScene& scene, int sceneCount, Findings& findings) {
    const SceneRules rules{scene, sceneCount, findings};
    // Scenes before the first level, and those outside the build list with index -1, need no
    // singletons. The rules below need no such condition: where a scene lacks the component, All
    // is empty and nothing is reported.
    if (scene.buildIndex >= SceneSystem::kFirstLevelBuildIndex) rules.LevelSingletons();
    for (Segment* segment : rules.All<Segment>()) {
        rules.SegmentParts(*segment);
        rules.GatesMatchTemplate(*segment);
        rules.StagePlace(*segment);
    }
    rules.DropOffSizes();
    rules.LevelOrders();
    rules.NodeData();
    rules.Boards();
    rules.EventNames();
    rules.ResourceNames();
    rules.FieldRanges();
}

void CheckSegmentData(Findings& findings) {
    for (const Asset<SegmentDataSO>& data : Content().LoadedAssets<SegmentDataSO>()) {
        auto report = [&](std::string message) { findings.push_back({data.path(), "", std::move(message)}); };
        try {
            // Having no portrait is accepted, unlike an empty Ghost below. An unreadable picture
            // comes back empty with the reason in `problem`, and a DataError is caught here, so
            // the ghost is checked in either case.
            if (!data->CharacterSprite.empty()) {
                std::string problem;
                if (gpu::ReadPngFile(Content().Resolve(data->CharacterSprite), problem).Empty())
                    report("CharacterSprite: " + data->CharacterSprite + ": " + problem);
            }
        } catch (const DataError& error) {
            report(std::string("CharacterSprite: ") + error.what());
        }
        if (data->Ghost.empty()) {
            report("Ghost: names no ghost template (the afterlife shows it)");
            continue;
        }
        try {
            bool hasGhost = false;
            // Only the copy's top object is asked, so a Ghost on a child does not count. The flag
            // carries the answer out before the copy is destroyed.
            InspectCopy(Content().LoadTemplate(data->Ghost), [&](GameObject& copy) { hasGhost = copy.GetComponent<Ghost>() != nullptr; });
            if (!hasGhost) report("Ghost: the template " + data->Ghost + " has no Ghost on its top object");
        } catch (const DataError& error) {
            report(std::string("Ghost: ") + error.what());
        }
    }
}

void CheckLevelOrderText(const std::string& file, const std::string& text, int sceneCount, Findings& findings) {
    const std::vector<int> order = RemoteConfigManager::ParseLevelOrder(text);
    // Without this branch a text that yields no numbers would pass in silence, as the loop below
    // would visit nothing.
    if (order.empty()) {
        findings.push_back({file, "", "config_level_order '" + text + "' is not a list of level numbers"});
        return;
    }
    for (size_t i = 0; i < order.size(); ++i)
        if (std::string problem = SceneRules::LevelProblem(order[i], sceneCount); !problem.empty())
            findings.push_back({file, "", "config_level_order entry " + std::to_string(i) + ": " + problem});
}

}  // namespace lt::app
