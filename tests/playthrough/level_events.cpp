/*
 * Checks a journal of sent events against the sequence one played level must produce, and
 * describes the first mismatch in words. CheckLevelEvents expects the level's opening events,
 * hands each stage to ReadStage, then expects the closing events. Both pull from one Reader, which
 * skips events outside the sequence and moves the caller's position forward. The Reader keeps its
 * first error and refuses everything after it, so most steps run without testing the result.
 */
#include "level_events.h"

#include <algorithm>
#include <cstdio>

namespace lt::app::test {
namespace {

using Json = nlohmann::ordered_json;

/// Walks the level's events that the catalogue orders; the first mismatch becomes the error.
class Reader {
public:
    /// `levelDesigns`: the level's own design event ids; other design events are passed over.
    Reader(const std::vector<SentEvent>& sent, size_t& next, std::vector<std::string> levelDesigns)
        : _sent(sent), _next(next), _levelDesigns(std::move(levelDesigns)) {}

    // Skipped events are consumed for good, since the caller's position moves past them; the event
    // returned stays unread until Expect accepts it.
    const SentEvent* Peek() {
        while (_next < _sent.size() && !Relevant(_sent[_next])) ++_next;
        return _next < _sent.size() ? &_sent[_next] : nullptr;
    }
    bool PeekIs(const std::string& service, const std::string& name) {
        const SentEvent* e = Peek();
        return e && e->service == service && e->name == name;
    }
    /// The next relevant event must be this one, with these parameters.
    bool Expect(const std::string& service, const std::string& name, const Json& params = Json::object()) {
        // After an error nothing more is consumed, so a chain of Expect calls still reports the
        // first mismatch.
        if (!_error.empty()) return false;
        const SentEvent* e = Peek();
        if (!e || e->service != service || e->name != name || !Matches(e->params, params)) {
            _error = "expected " + service + " '" + name + "' " + params.dump() + ", got " +
                     (e ? e->line : std::string("the end of the journal"));
            return false;
        }
        // Points into the caller's vector, which must stay unchanged while last() is in use.
        // last() needs one successful Expect before it.
        _last = e;
        ++_next;
        return true;
    }
    void Fail(const std::string& why) {
        if (_error.empty()) _error = why;
    }
    const SentEvent& last() const { return *_last; }
    const std::string& error() const { return _error; }

private:
    // Ad revenue events may fall anywhere, so they are passed over. A design event counts only if
    // its id is in the level's list.
    bool Relevant(const SentEvent& e) const {
        if (e.service == "analytics") return e.name != "AdRevenue";
        if (e.service != "progression") return false;
        if (e.name != "design") return e.name == "progression";
        return std::find(_levelDesigns.begin(), _levelDesigns.end(), e.params.value("eventId", "")) != _levelDesigns.end();
    }
    /// The named parameters have these values and come in this order (others may lie between).
    static bool Matches(const Json& got, const Json& want) {
        // One cursor runs through both lists and never goes back: sent {a, b, c} matches wanted
        // {a, c} but not {c, a}.
        auto at = got.begin();
        for (const auto& [key, value] : want.items()) {
            while (at != got.end() && at.key() != key) ++at;
            if (at == got.end() || *at != value) return false;
        }
        return true;
    }

    const std::vector<SentEvent>& _sent;
    size_t& _next;
    std::vector<std::string> _levelDesigns;
    const SentEvent* _last = nullptr;
    std::string _error;
};

// Pads to three digits: 7 gives Level_007 and 1234 gives Level_1234.
std::string Digits(int level) {
    char text[16];
    std::snprintf(text, sizeof text, "Level_%03d", level);
    return text;
}

const PlacedSegment* Placed(const LevelSeen& level, const std::string& name) {
    for (const PlacedSegment& s : level.segments)
        if (s.name == name) return &s;
    return nullptr;
}

/// One stage: its start, then lives lost and ends (its restarted copies' too) until an end that
/// counts as completed.
void ReadStage(Reader& in, const std::string& levelTag, int n, const std::string& scene, std::string& stage) {
    if (!in.Expect("analytics", "segment_start", {{"orderNr", n}, {"levelID", scene}})) return;
    stage = in.last().params.value("segmentID", "");
    in.Expect("analytics", levelTag + "_" + stage + "_Started");
    const std::string prefix = levelTag + "_", lifeLost = "_LifeLost";
    while (in.error().empty()) {
        // A life-lost name must be longer than prefix and suffix together, so the id cut from
        // between them is never empty.
        const SentEvent* e = in.Peek();
        if (e && e->service == "analytics" && e->name.size() > prefix.size() + lifeLost.size() &&
            e->name.starts_with(prefix) && e->name.ends_with(lifeLost)) {
            const std::string name = e->name;
            // For Order2_level02_S1_LifeLost the prefix has 15 characters and the suffix 9, so 26
            // - 15 - 9 = 2 characters remain: S1.
            const std::string id = name.substr(prefix.size(), name.size() - prefix.size() - lifeLost.size());
            // A restarted stage is a copy, which reports under its stage's own id.
            if (id != stage) return in.Fail("a life lost in '" + id + "' during stage " + stage + ": " + e->line);
            in.Expect("analytics", name);
            in.Expect("analytics", "segment_lifeLost", {{"orderNr", n}, {"levelID", scene}, {"segmentID", id}});
            continue;
        }
        if (!in.Expect("analytics", "segment_complete", {{"orderNr", n}, {"levelID", scene}})) return;
        const std::string id = in.last().params.value("segmentID", "");
        if (id != stage) return in.Fail("stage '" + id + "' ended during stage " + stage + ": " + in.last().line);
        const std::string tag = prefix + id;
        // Only peeked at, to choose which ending to expect. Anything but the completed event is
        // taken as a failure, and the next Expect reports it if it is not that either.
        const SentEvent* status = in.Peek();
        const bool completed = status && status->name == tag + "_Completed";
        const std::string ending = tag + (completed ? "_Completed" : "_Failed");
        in.Expect("analytics", ending);
        if (!in.Expect("analytics", "segment_duration",
                       {{"orderNr", n}, {"levelNr", scene}, {"segmentID", id}, {"completed", completed ? "True" : "False"}}))
            return;
        // A missing duration reads as -1 and so fails the check as well.
        const double duration = in.last().params.value("duration", -1.0);
        if (!(duration > 0)) in.Fail("stage " + id + ": duration " + std::to_string(duration) + " is not positive");
        // The second duration event must repeat exactly the value just read.
        in.Expect("analytics", ending + "_Duration", {{"duration", duration}});
        // After a failed end the loop goes on: the restarted copy's events are read here, with no
        // new segment_start.
        if (completed) return;
    }
}

}  // namespace

// On success `next` stands just past the level's last progression event, so a following level can
// be checked from there.
std::string CheckLevelEvents(const std::vector<SentEvent>& sent, size_t& next, const LevelSeen& level, int n) {
    const std::string& scene = level.scene;
    const std::string levelTag = "Order" + std::to_string(n) + "_" + scene;
    // The completion events carry the following number with the same scene: for n = 3 and level05,
    // the level starts as Order3_level05 and completes as Order4_level05.
    const std::string nextTag = "Order" + std::to_string(n + 1) + "_" + scene;
    // The restart id is listed though no step expects it, so a level restart met during the
    // sequence shows up as a mismatch instead of being skipped.
    Reader in(sent, next, {levelTag + "_Started", levelTag + "_Restarted", nextTag + "_Completed"});
    in.Expect("progression", "progression", {{"status", "Start"}, {"part1", Digits(n)}});
    in.Expect("progression", "design", {{"eventId", levelTag + "_Started"}});
    in.Expect("analytics", "level_start", {{"orderNr", n}, {"levelID", scene}});
    in.Expect("analytics", levelTag + "_Started");

    std::vector<std::string> stages;
    while (in.error().empty() && in.PeekIs("analytics", "segment_start")) {
        std::string name;
        ReadStage(in, levelTag, n, scene, name);
        // If ReadStage failed early the name may be empty, but its own error came first and is the
        // one kept.
        if (!Placed(level, name)) in.Fail("stage '" + name + "' is not a segment placed in " + scene);
        stages.push_back(name);
    }
    if (in.error().empty() && stages.empty()) in.Fail("no stage started");
    // With no error so far, every stage in the list was found by Placed, so the pointer is not
    // null.
    if (in.error().empty() && !Placed(level, stages.back())->final)
        in.Fail("the last stage played, " + stages.back() + ", is not a final segment");

    in.Expect("progression", "design", {{"eventId", nextTag + "_Completed"}});
    in.Expect("analytics", "level_completed", {{"orderNr", n + 1}, {"levelID", scene}});
    in.Expect("analytics", nextTag + "_Completed");
    in.Expect("progression", "progression", {{"status", "Complete"}, {"part1", Digits(n)}});
    if (in.error().empty()) return {};
    // The stages read so far go into the message, to show how far the level got before the
    // mismatch.
    std::string stagesPlayed;
    for (const std::string& s : stages) stagesPlayed += " " + s;
    return scene + " (current level " + std::to_string(n) + "), stages played:" + stagesPlayed + ": " + in.error();
}

}  // namespace lt::app::test
