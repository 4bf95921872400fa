// The lifetrail program. Until the game's scenes exist it tells what it is and what is missing.

#include <cstdio>
#include <cstring>

namespace {

void PrintUsage() {
    std::printf(
        "lifetrail %s: a casual 3D game in which every level tells one character's life\n"
        "\n"
        "usage: lifetrail [--version] [--help] <command>\n"
        "  play     play the bundled levels (not built yet)\n",
        LIFETRAIL_VERSION);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        PrintUsage();
        return argc < 2 ? 2 : 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("lifetrail %s\n", LIFETRAIL_VERSION);
        return 0;
    }
    if (std::strcmp(argv[1], "play") == 0) {
        std::fprintf(stderr,
                     "lifetrail: play: the game's scenes, screens and levels are not built yet; "
                     "so far this build holds the engine core and stored settings\n");
        return 1;
    }
    std::fprintf(stderr, "lifetrail: unknown command '%s'\n", argv[1]);
    PrintUsage();
    return 2;
}
