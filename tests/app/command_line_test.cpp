// The commands other than `play` refuse values that name nothing with one line and a non-zero
// exit, instead of reading them as "the default" or "nothing there" (`play` is in play_test).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"

namespace lt::app {
namespace {

struct CommandCase {
    std::vector<const char*> args;
    std::string says;  // the first line on standard error
};

TEST(CommandLine, ValuesThatNameNothingAreRefusedWithOneLine) {
    const CommandCase cases[] = {
        {{"events", "--data-dir", "/nonexistent/lifetrail"}, "--data-dir: /nonexistent/lifetrail: no such folder"},
        {{"events", "--data-dir", ""}, "--data-dir: an empty value names nothing"},
        {{"check", ""}, "CONTENT_DIR: an empty value names nothing"},
        {{"author", "links", ""}, "SCENE_FILE: an empty value names nothing"},
        {{"author", "links", "scene.json", "--content", ""}, "--content: an empty value names nothing"},
        {{"author", "segment", "scene.json", "--name", "", "--player", "p.json", "--gate", "g.json"},
         "--name: an empty value names nothing"},
    };
    for (const CommandCase& c : cases) {
        std::vector<const char*> argv = {"lifetrail"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        testing::internal::CaptureStderr();
        const int status = RunCommandLine(static_cast<int>(argv.size()), argv.data());
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(status, 0) << c.says;
        EXPECT_EQ(errors.substr(0, errors.find('\n')), c.says);
    }
}

}  // namespace
}  // namespace lt::app
