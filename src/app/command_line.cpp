/*
 * Declares the subcommands play, events, check and author, parses the arguments and runs the
 * chosen one, whose result becomes the exit code. The option variables are declared before the
 * parse because CLI11 fills them through references, so they have to stay alive until it is done.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "author/author_command.h"
#include "check/check_command.h"
#include "data_folder.h"
#include "events_command.h"
#include "game_host.h"
#include "option_checks.h"
#include "play_command.h"
#include "play_options.h"
#include "services/analytics/sdk_manager.h"

namespace lt::app {

int RunCommandLine(int argc, const char* const* argv) {
    CLI::App app{"lifetrail: a casual 3D game in which every level tells one character's life", "lifetrail"};
    // The version the analytics report as the build, so that a player's report and the program agree.
    app.set_version_flag("--version", std::string("lifetrail ") + lifetrail::SDKManager::kAnalyticsBuild);
    // Exactly one subcommand must be given; anything else fails in the parse.
    app.require_subcommand(1);

    PlayOptions play;
    CLI::App* playCommand = app.add_subcommand("play", "play the bundled levels, from the logo scene");
    AddPlayOptions(*playCommand, play);
    std::string dataDir;
    CLI::App* events = app.add_subcommand("events", "print what the game sent to every outside service");
    events->add_option("--data-dir", dataDir, "the data folder (stored settings, events, caches)")->check(ExistingFolder());

    std::filesystem::path checkFolder;
    CLI::App* check = app.add_subcommand("check", "load every scene, template and data asset and report authoring mistakes");
    check->add_option("CONTENT_DIR", checkFolder, "the content folder (default: the bundled one)")->check(NotEmpty());
    AuthorOptions author;
    CLI::App* authorCommand = AddAuthorCommand(app, author);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version; exit prints the fitting text and returns 0
        // for those, and an error code for real mistakes.
        return app.exit(error);
    }
    if (*playCommand) return RunPlay(play, argc > 0 ? argv[0] : "lifetrail");
    if (*events) return PrintRecordedEvents(ResolveDataFolder(dataDir), std::cout);
    if (*check) {
        const std::filesystem::path folder = FindContentFolder(checkFolder, argc > 0 ? argv[0] : "lifetrail");
        // If no folder was found, the one given goes on to RunCheck unchanged.
        return RunCheck(folder.empty() ? checkFolder : folder, std::cout);
    }
    if (*authorCommand) return RunAuthor(author, std::cout, std::cerr);
    // Reached only if no branch above matched, which require_subcommand rules out.
    return 2;
}

}  // namespace lt::app
