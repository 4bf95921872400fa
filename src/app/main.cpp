// The lifetrail program: plays the bundled content and offers the designer's and tester's tools.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "data_folder.h"
#include "events_command.h"

int main(int argc, char** argv) {
    CLI::App app{"lifetrail: a casual 3D game in which every level tells one character's life", "lifetrail"};
    app.set_version_flag("--version", std::string("lifetrail ") + LIFETRAIL_VERSION);
    app.require_subcommand(1);

    std::string dataDir;
    CLI::App* play = app.add_subcommand("play", "play the bundled levels");
    CLI::App* events = app.add_subcommand("events", "print what the game sent to every outside service");
    events->add_option("--data-dir", dataDir, "the data folder (stored settings, events, caches)");

    CLI11_PARSE(app, argc, argv);

    if (*play) {
        std::fprintf(stderr,
                     "lifetrail: play: not built yet: the engine layer and the game's subsystems are "
                     "in this build, but the bundled levels and the program that plays them (window, "
                     "headless runner, autoplay) are still to come\n");
        return 1;
    }
    if (*events) return lt::app::PrintRecordedEvents(lt::app::ResolveDataFolder(dataDir), std::cout);
    return 2;
}
