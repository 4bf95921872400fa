// file:// requests: opt-in per request, and only inside the request's file root.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/net/web_client.h"
#include "poll_helpers.h"
#include "support/temp_dir.h"

namespace lt {
namespace {

struct FileCase {
    const char* name;
    std::string suffix;  // appended to "file://" + the root folder
    bool optedIn;
    std::string body;    // expected on success
    std::string error;   // expected start of the error text; empty for success
};
// A failing case names itself, not its bytes.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

// Lays out a root folder with two readable files, a file beside the root that must never be
// returned, and a link inside the root that leads to it.
class WebClientFileUrl : public ::testing::TestWithParam<FileCase> {
protected:
    void SetUp() override {
        std::filesystem::create_directory(_dir / "root");
        Write(_dir / "root" / "defaults.json", "{\"level\":1}");
        Write(_dir / "root" / "with space.json", "spaced");
        Write(_dir / "outside.txt", "secret");
        // The link's own path lies within the root, so only a check of where it leads can refuse
        // it.
        std::filesystem::create_symlink(_dir / "outside.txt", _dir / "root" / "link.json");
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a request reads it.
    static void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }
    test::TempDir _dir;
};

TEST_P(WebClientFileUrl, ReadsOnlyInsideTheRoot) {
    const FileCase& c = GetParam();
    const std::filesystem::path root = _dir / "root";
    WebRequest request;
    request.url = "file://" + root.string() + c.suffix;
    // Without this the request has no file root, which is how a caller declines file URLs.
    if (c.optedIn) request.fileRoot = root;

    WebClient client;
    test::Outcome outcome;
    client.Get(request, test::Record(outcome));
    ASSERT_TRUE(test::PollUntil(client, [&] { return outcome.calls > 0; }));
    const WebResponse& r = outcome.response;
    EXPECT_EQ(r.body, c.body);
    // Looks for the expected text at position 0 only. An empty expectation matches every error
    // text, so the next line also requires both to be empty or both to be filled.
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
    EXPECT_EQ(r.error.empty(), c.error.empty()) << r.error;
    EXPECT_EQ(r.Succeeded(), c.error.empty());
}

// The missing file lies inside the root, so it fails as a GET and not as a refused URL. "%2e%2e"
// decodes to "..", so it must be treated like the plain form. The names become test names, which
// allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Net, WebClientFileUrl,
    ::testing::Values(
        FileCase{"inside_root", "/defaults.json", true, "{\"level\":1}", ""},
        FileCase{"percent_escaped_name", "/with%20space.json", true, "spaced", ""},
        FileCase{"not_opted_in", "/defaults.json", false, "", "net: refused URL"},
        FileCase{"missing_file", "/absent.json", true, "", "net: GET file://"},
        FileCase{"dot_dot_escape", "/../outside.txt", true, "", "net: refused URL"},
        FileCase{"escaped_dot_dot_escape", "/%2e%2e/outside.txt", true, "", "net: refused URL"},
        FileCase{"symbolic_link_out", "/link.json", true, "", "net: refused URL"},
        FileCase{"folder_not_file", "", true, "", "net: refused URL"},
        FileCase{"file_with_query", "/defaults.json?x=1", true, "{\"level\":1}", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebClientFileUrlHost, RefusesAFileUrlNamingAHost) {
    test::TempDir dir;
    std::ofstream(dir / "a.json") << "a";
    WebRequest request;
    // The path names an existing file inside the root, which leaves the host part as the only
    // ground for refusal.
    request.url = "file://elsewhere" + (dir / "a.json").string();
    request.fileRoot = dir.Path();
    WebClient client;
    test::Outcome outcome;
    client.Get(request, test::Record(outcome));
    // One poll is enough, as a refusal involves no transfer to wait for.
    client.Poll();
    EXPECT_EQ(outcome.response.error.rfind("net: refused URL", 0), 0u) << outcome.response.error;
}

}  // namespace
}  // namespace lt
