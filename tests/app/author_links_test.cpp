// `lifetrail author links`: the empty links of a stage proposed, written into the file in place
// (the rest of it byte for byte), and nothing written when there is nothing to fill or the file
// is bad.

#include <gtest/gtest.h>

#include <sstream>

#include "author/author_command.h"
#include "platform/core/core.h"
#include "platform/data/data.h"
#include "segments/event_firer.h"
#include "segments/event_listener.h"
#include "segments/resource_components.h"
#include "segments/section_loader.h"
#include "segments/segment.h"
#include "support/read_file.h"
#include "support/temp_dir.h"

namespace lt::app {
namespace {

namespace fs = std::filesystem;
using namespace lifetrail;

const fs::path kFixtures = AUTHOR_FIXTURES;

// What one run gave back: exit status and both output streams, kept apart so that proposals and
// errors can be checked separately.
struct Outcome {
    int status;
    std::string out, err;
};

// Calls the command's function directly, with string streams in place of the console. With write
// false it just proposes; with write true it edits the scene file as well.
Outcome Links(const fs::path& scene, bool write) {
    std::ostringstream out, err;
    const int status = RunAuthorLinks({scene, {}, write}, out, err);
    return {status, out.str(), err.str()};
}

class AuthorLinks : public ::testing::Test {
protected:
    // A fresh copy of the fixtures for each test, since these tests edit scene files in place; the
    // originals stay usable as expected results.
    AuthorLinks() { fs::copy(kFixtures, dir.Path(), fs::copy_options::recursive); }
    fs::path Scene(const char* name) const { return dir / "scenes" / name; }

    test::TempDir dir;
};

// The full report for stage.json, in this order. Loose has no Segment to link to, so of the six
// lines five are links that can be written, the 5 of 5 in the write test.
const char* const kProposals =
    "Loose: EventFirer._eto: left empty: no Segment on its parent object\n"
    "Segment_01: Segment._sectionLoaders = [{\"ref\": \"Segment_01/Gate_A\"}, {\"ref\": \"Segment_01/Gate_B\"}]\n"
    "Segment_01/Lever: EventFirer._eto = {\"ref\": \"Segment_01\"}\n"
    "Segment_01/Lever: ResourceGenerator._resourceManager = {\"ref\": \"Segment_01\"}\n"
    "Segment_01/Lever/Ear: EventListener._eto = {\"ref\": \"Segment_01\"}\n"
    "Segment_01/Gate_B/Panel: EventListener._eto = {\"ref\": \"Segment_01\"}\n";

// Runs without write: the links are still proposed, but the bytes on disk must match those read
// before.
TEST_F(AuthorLinks, ProposesEveryEmptyLinkAndLeavesTheFile) {
    const std::string before = test::ReadFile(Scene("stage.json"));
    const Outcome run = Links(Scene("stage.json"), false);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kProposals);
    EXPECT_EQ(test::ReadFile(Scene("stage.json")), before);
}

TEST_F(AuthorLinks, WritesTheLinksInPlaceAndTheSceneLoadsWithThem) {
    const Outcome run = Links(Scene("stage.json"), true);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kProposals) + "author: scenes/stage.json: 5 of 5 links written\n");
    // Comments, layout and key order as they were; the instance's link is one of its overrides.
    EXPECT_EQ(test::ReadFile(Scene("stage.json")), test::ReadFile(kFixtures / "expected" / "stage_linked.json"));

    // Text equality does not prove that the references resolve, so the scene is loaded and the
    // links are followed to their objects.
    Engine engine;
    Content().SetRoot(dir.Path());
    const PreparedScene loaded = PrepareScene("scenes/stage.json");
    const GameObject& segment = loaded.scene->roots()[0]->gameObject();
    // Paths are relative to the segment's transform and must exist, as the result is dereferenced
    // unchecked.
    auto at = [&](std::string_view path) -> const GameObject& { return segment.transform().Find(path)->gameObject(); };
    std::vector<const GameObject*> gates;
    for (const Ref<SectionLoader>& gate : segment.GetComponent<Segment>()->SectionLoaders()) gates.push_back(&gate->gameObject());
    // Vector equality also checks the order, Gate_A before Gate_B.
    EXPECT_EQ(gates, (std::vector<const GameObject*>{&at("Gate_A"), &at("Gate_B")}));
    // Comparing pointers shows that the three users share this one component, not merely one of
    // the same type.
    const EventTransferObject* relay = segment.GetComponent<EventTransferObject>();
    EXPECT_EQ(at("Lever").GetComponent<EventFirer>()->Relay().Get(), relay);
    EXPECT_EQ(at("Lever/Ear").GetComponent<EventListener>()->Relay().Get(), relay);
    EXPECT_EQ(at("Gate_B/Panel").GetComponent<EventListener>()->Relay().Get(), relay);
    EXPECT_EQ(at("Lever").GetComponent<ResourceGenerator>()->Manager().Get(), segment.GetComponent<ResourceManager>());
}

TEST_F(AuthorLinks, NothingIsWrittenWhenNothingIsEmpty) {
    fs::copy_file(kFixtures / "expected" / "stage_linked.json", Scene("stage.json"), fs::copy_options::overwrite_existing);
    // Taken after the copy: equal bytes alone would not tell an untouched file from one rewritten
    // with the same content.
    const fs::file_time_type written = fs::last_write_time(Scene("stage.json"));
    const Outcome run = Links(Scene("stage.json"), true);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Loose: EventFirer._eto: left empty: no Segment on its parent object\n"
                       "author: scenes/stage.json: no empty link to fill\n");
    EXPECT_EQ(test::ReadFile(Scene("stage.json")), test::ReadFile(kFixtures / "expected" / "stage_linked.json"));
    EXPECT_EQ(fs::last_write_time(Scene("stage.json")), written);
}

// The command must repeat the message PrepareScene throws for the same file, so the test takes
// that first and expects it plus a line end.
TEST_F(AuthorLinks, ABadSceneGivesTheLoadersErrorAndStaysAsItWas) {
    for (const char* name : {"broken.json", "dangling.json"}) {
        const std::string before = test::ReadFile(Scene(name));
        std::string loaderError;
        {
            // The enclosing block ends this engine before the command runs below.
            Engine engine;
            Content().SetRoot(dir.Path());
            try {
                PrepareScene(std::string("scenes/") + name);
            } catch (const DataError& error) {
                loaderError = error.what();
            }
        }
        // Without this, a fixture that loaded without error would leave an empty text to compare
        // with.
        ASSERT_FALSE(loaderError.empty()) << name;
        const Outcome run = Links(Scene(name), true);
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.err, loaderError + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(test::ReadFile(Scene(name)), before) << name;
    }
}

// The first listener's link goes into the instance's overrides; the second is out of their reach.
TEST_F(AuthorLinks, ALinkOverridesCannotReachIsLeftForTheTemplate) {
    const Outcome run = Links(Scene("twins.json"), true);
    // One link left unwritten is enough for status 1, although the other one was written.
    EXPECT_EQ(run.status, 1) << run.err;
    // Both listeners sit on the same object, so their proposals read alike and are expected twice.
    const std::string proposal = "Segment_01/Ears: EventListener._eto = {\"ref\": \"Segment_01\"}\n"
                                 "Segment_01/Ears: EventListener._eto: note: a restart copies the stage from "
                                 "templates/twins_stage.json, which needs the link too\n";
    EXPECT_EQ(run.out, proposal + proposal +
                       "Segment_01/Ears: EventListener._eto: not written: overrides reach only the first EventListener of an "
                       "object inside an instance of templates/twin_ears.json: edit the template\n"
                       "author: scenes/twins.json: 1 of 2 links written\n");
    EXPECT_NE(test::ReadFile(Scene("twins.json")).find(R"("overrides": { "": { "EventListener": { "_eto": {"ref": "Segment_01"} } } })"),
              std::string::npos);
}

TEST_F(AuthorLinks, AFileOutsideAContentFolderIsNamedInTheError) {
    // The scene itself is a good one; just its place is wrong, in a folder without the content
    // around it.
    test::TempDir elsewhere;
    fs::copy_file(Scene("stage.json"), elsewhere / "stage.json");
    const Outcome run = Links(elsewhere / "stage.json", true);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no content folder"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace lt::app
