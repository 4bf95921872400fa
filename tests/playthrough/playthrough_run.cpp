/*
 * Runs the play command inside the test process and gathers what the tests compare: exit status,
 * captured standard error, log lines and a record for each level scene. Play parses the options,
 * then hands RunPlay a callback that lets LevelWatch look at the scene after every frame.
 * LevelWatch points g_level at the newest record, and the two afterlife handlers write their
 * totals through it. SentEvents works separately, turning the journal printed from a data folder
 * into structured events.
 */
#include "playthrough_run.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "bundled_game.h"
#include "data_folder.h"
#include "events_command.h"
#include "platform/data/content_library.h"
#include "platform/data/scene_manager.h"
#include "play_command.h"
#include "play_options.h"
#include "scenario/afterlife/afterlife_sequence.h"
#include "scene_watch.h"
#include "screens/level_end_panel.h"
#include "segments/segment.h"
#include "shell/event_manager.h"
#include "shell/scene_system.h"
#include "support/log_capture.h"
#include "support/read_file.h"

namespace lt::app::test {
namespace {

using lifetrail::EventManager;
using lifetrail::SceneInstance;
using lifetrail::LevelEndPanel;
using lifetrail::LifeReportSO;

/// The content path of the shared list of earned events, as the level frame names it.
std::string EarnedListPath() {
    std::string found;
    // Depth-first search that stops at the first match: once found is set, the remaining calls
    // return at once.
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& node) {
        if (!found.empty()) return;
        if (node.is_object()) {
            if (auto it = node.find("_lifeReportSO"); it != node.end() && it->is_object() && it->contains("asset"))
                found = (*it)["asset"].get<std::string>();
            for (const auto& [key, child] : node.items()) visit(child);
        } else if (node.is_array()) {
            for (const auto& child : node) visit(child);
        }
    };
    // Parsed without exceptions and with comments allowed. Malformed text gives a value that is
    // neither object nor array, so the path stays empty and ReportBegins records nothing.
    visit(nlohmann::json::parse(lt::test::ReadFile(kContent / "kit/frame/level_frame.json"), nullptr, false, true));
    return found;
}

// Points into the vector LevelWatch fills; null outside level scenes, which makes both handlers do
// nothing.
LevelSeen* g_level = nullptr;  // the level scene being played
std::string g_earnedList;

void ReportBegins() {
    const LevelEndPanel* panel = SceneInstance<LevelEndPanel>::Find();
    if (!g_level || !panel || g_earnedList.empty()) return;
    const auto earned = Content().LoadAsset<LifeReportSO>(g_earnedList);
    g_level->reportBegan = true;
    // Starts again from zero, so a repeated event does not add the scores twice.
    g_level->earnedTotal = 0;
    for (const auto& record : earned->LifeReports)
        for (const auto& box : panel->LifeReportBoxes())
            if (box && box->report == record) {
                // A record counts once however many boxes show it, and not at all without one:
                // boxed scores 10 and 5 and an unboxed 7 give 15.
                g_level->earnedTotal += record->score;
                break;
            }
}

void AfterlifeCompleted() {
    const LevelEndPanel* panel = SceneInstance<LevelEndPanel>::Find();
    if (!g_level) return;
    g_level->afterlifeCompleted = true;
    // Without a panel the shown total stays 0.
    if (panel) g_level->shownTotal = panel->currentScore;
}

/// Called after every frame: notes each level scene as it starts.
class LevelWatch {
public:
    explicit LevelWatch(std::vector<LevelSeen>& levels) : _levels(levels) {}

    void AfterFrame() {
        if (!_scenes) _scenes.emplace();  // the engine exists from the first frame on
        // The first call goes on even without a switch, so a level that is already open is noted
        // too.
        if (!_scenes->Switched() && !_first) return;
        _first = false;
        // Cleared before emplace_back, which may move the records and leave the old pointer
        // dangling.
        g_level = nullptr;
        Scene& scene = Engine::Current().activeScene();
        if (scene.buildIndex() < lifetrail::SceneSystem::kFirstLevelBuildIndex) return;
        LevelSeen& level = _levels.emplace_back();
        level.scene = scene.name();
        Engine::Current().ForEachObject(
            [&](GameObject& object) {
                if (const auto* segment = object.GetComponent<lifetrail::Segment>(); segment && !segment->IsCloneSegment)
                    level.segments.push_back({segment->SegmentName(), segment->IsFinalSegment});
                return true;
            },
            /*includeInactive=*/true);
        g_level = &level;
        // Removing before adding keeps a single registration of each handler from level to level.
        EventManager::OnAfterLifeSequenceLoad.Remove(&ReportBegins);
        EventManager::OnAfterLifeSequenceLoad.Add(&ReportBegins);
        EventManager::OnAfterLifeCompleted.Remove(&AfterlifeCompleted);
        EventManager::OnAfterLifeCompleted.Add(&AfterlifeCompleted);
    }

private:
    std::vector<LevelSeen>& _levels;
    std::optional<SceneWatch> _scenes;
    bool _first = true;
};

/// A module speaks only to complain, with its own prefix ("anim: ", "core: ", "map: "); the game's
/// own texts start otherwise, and the program's summary lines with "lifetrail: ".
bool IsModuleLine(const std::string& line) {
    const size_t colon = line.find(": ");
    // A colon at the very start needs its own test, because all_of accepts an empty prefix. "anim:
    // x" passes both checks, while "Event Debug Segment Started: x" fails on its capitals and
    // spaces.
    if (colon == 0 || colon == std::string::npos || line.starts_with("lifetrail: ")) return false;
    return std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

PlaythroughRun PlayBundled(std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--autoplay"});
    return Play(args);
}

PlaythroughRun Play(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"play", "--content", kContent.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<const char*> argv;
    // These pointers borrow from the strings in all, which must stay unchanged until parsing is
    // done. The first, "play", stands where the parser expects the program name.
    for (const std::string& arg : all) argv.push_back(arg.c_str());
    CLI::App app;
    PlayOptions options;
    AddPlayOptions(app, options);
    app.parse(static_cast<int>(argv.size()), argv.data());

    PlaythroughRun run;
    g_earnedList = EarnedListPath();
    LevelWatch watch(run.levels);
    lt::test::LogCapture log;
    testing::internal::CaptureStderr();
    run.status = RunPlay(options, "lifetrail", [&watch] { watch.AfterFrame(); });
    run.errors = testing::internal::GetCapturedStderr();
    // The records leave with the returned run, so no pointer to them may remain.
    g_level = nullptr;
    run.log = log.Lines();
    run.logErrors = log.Errors();
    for (const std::string& line : run.log)
        if (IsModuleLine(line)) run.complaints.push_back(line);
    return run;
}

std::vector<SentEvent> SentEvents(const std::string& dataFolder) {
    std::ostringstream printed;
    PrintRecordedEvents(ResolveDataFolder(dataFolder), printed);
    std::vector<SentEvent> events;
    std::istringstream lines(printed.str());
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::ordered_json::parse(line, nullptr, false);
        // Lines that are not a JSON object are passed over. The raw line is kept beside the parsed
        // fields so that two runs can be compared text for text.
        if (!event.is_object()) continue;
        events.push_back({event.value("service", ""), event.value("name", ""),
                          event.value("params", nlohmann::ordered_json::object()), line});
    }
    return events;
}

}  // namespace lt::app::test
