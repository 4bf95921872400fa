// `lifetrail author segment`: the generator's skeleton appended to a scene file, which then loads
// with every part in place; the rest of the file is kept, and bad input leaves the file alone.

#include <gtest/gtest.h>

#include <sstream>

#include "author/author_command.h"
#include "platform/core/core.h"
#include "platform/data/data.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_mesh_surface.h"
#include "player/player_movement.h"
#include "segments/event_transfer_object.h"
#include "segments/path_baker.h"
#include "segments/resource_manager.h"
#include "segments/section_loader.h"
#include "segments/segment.h"
#include "support/read_file.h"
#include "support/temp_dir.h"

namespace lt::app {
namespace {

namespace fs = std::filesystem;
using namespace lifetrail;

const fs::path kFixtures = AUTHOR_FIXTURES;

// Gives each test its own copy of the fixtures and keeps the last run's error text for failure
// messages.
class AuthorSegment : public ::testing::Test {
protected:
    AuthorSegment() { fs::copy(kFixtures, dir.Path(), fs::copy_options::recursive); }

    // Runs the generator on whichever file level names at that moment. err is replaced on each
    // call, so check it before the next one.
    int Generate(const std::string& name, const std::string& player = "templates/player.json") {
        std::ostringstream out, errors;
        const int status = RunAuthorSegment({level, {}, name, player, "templates/gate.json"}, out, errors);
        err = errors.str();
        return status;
    }

    test::TempDir dir;
    // Declared after dir, because members are initialised in that order and this one is built from
    // dir.
    fs::path level = dir / "scenes" / "level.json";
    std::string err;
};

TEST_F(AuthorSegment, AppendsTheSkeletonAndTheSceneLoadsWithEveryPart) {
    const std::string before = test::ReadFile(level);
    // Two runs on the same file: the second has to cope with the text the first one wrote.
    ASSERT_EQ(Generate("Segment_02"), 0) << err;
    ASSERT_EQ(Generate("Segment_03"), 0) << err;
    const std::string after = test::ReadFile(level);
    // The old text is all there, in order: the first object with its comment, and the file's end.
    const size_t firstEnd = before.find("  // the first stage");
    EXPECT_EQ(after.substr(0, firstEnd), before.substr(0, firstEnd));
    // The comma goes between the closing brace and the comment, so the comment stays with its
    // object.
    EXPECT_NE(after.find("},  // the first stage\n"), std::string::npos) << after;
    EXPECT_TRUE(after.ends_with("\n  ]\n}\n")) << after;

    Engine engine;
    Content().SetRoot(dir.Path());
    const PreparedScene loaded = PrepareScene("scenes/level.json");
    const auto& roots = loaded.scene->roots();
    // One root was there before; each run adds a segment and its join point, 1 + 2 * 2 = 5.
    // Segments are thus at 1 and 3, their join points at 2 and 4.
    ASSERT_EQ(roots.size(), 5u);
    for (size_t s : {1u, 3u}) {
        const GameObject& object = roots[s]->gameObject();
        EXPECT_EQ(object.name(), s == 1 ? "Segment_02" : "Segment_03");
        const Segment* segment = object.GetComponent<Segment>();
        ASSERT_NE(segment, nullptr);
        EXPECT_FALSE(segment->IsCloneSegment);
        // The join points share one name, so comparing the object itself is what shows that a
        // segment does not refer to the other's.
        EXPECT_TRUE(segment->SegmentJoinPoint == roots[s + 1]) << "each segment names its own join point";
        EXPECT_EQ(roots[s + 1]->gameObject().name(), "SegmentJoinPoint");
        EXPECT_NE(object.GetComponent<EventTransferObject>(), nullptr);
        EXPECT_NE(object.GetComponent<ResourceManager>(), nullptr);
        EXPECT_NE(object.GetComponent<PathBaker>(), nullptr);
        EXPECT_NE(object.GetComponent<NavMeshSurface>(), nullptr);
        EXPECT_NE(object.GetComponent<NavMeshModifier>(), nullptr);
        // Stops the test here on a mismatch, since the children are fetched by index next.
        ASSERT_EQ(roots[s]->childCount(), 3);
        const Transform& statics = roots[s]->GetChild(0);
        const Transform& player = roots[s]->GetChild(1);
        const Transform& gate = roots[s]->GetChild(2);
        EXPECT_EQ(statics.gameObject().name(), "Statics");
        EXPECT_NE(player.gameObject().GetComponent<PlayerMovement>(), nullptr);
        EXPECT_NE(gate.gameObject().GetComponent<SectionLoader>(), nullptr);
        // The templates' own placement is replaced by the origin.
        EXPECT_EQ(player.position(), Vector3(0, 0, 0));
        EXPECT_EQ(gate.position(), Vector3(0, 0, 0));
    }
}

TEST_F(AuthorSegment, BadInputIsRefusedAndTheFileStaysAsItWas) {
    const std::string before = test::ReadFile(level);
    EXPECT_EQ(Generate("Segment_01"), 1);
    EXPECT_NE(err.find("already has a top object named Segment_01"), std::string::npos) << err;
    // The name is free this time, so the missing template is the reason for the refusal.
    EXPECT_EQ(Generate("Segment_02", "templates/nobody.json"), 1);
    EXPECT_NE(err.find("templates/nobody.json"), std::string::npos) << err;
    EXPECT_NE(err.find("nothing was written"), std::string::npos) << err;
    level = dir / "scenes" / "broken.json";
    const std::string broken = test::ReadFile(level);
    EXPECT_EQ(Generate("Segment_02"), 1);
    // The message must start with this prefix: rfind from position 0 matches at the very start or
    // not at all.
    EXPECT_EQ(err.rfind("data: scenes/broken.json:2:", 0), 0u) << err;
    EXPECT_EQ(test::ReadFile(level), broken);
    // Named in full because level now points at broken.json.
    EXPECT_EQ(test::ReadFile(dir / "scenes" / "level.json"), before);
}

}  // namespace
}  // namespace lt::app
