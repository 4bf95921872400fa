// Helper for the crash test: one launch of the game's storage on a data folder, recording stored
// settings and analytics events the way the game does, and printing one acknowledgement line
// after each call has returned:
//   set <key> <int|str> <value>        event <launch> <seq>
// It keeps going until it is killed, or stops cleanly after `count` rounds.

#include <cstdio>
#include <string>

#include "platform/sdk/services.h"
#include "platform/storage/stored_settings.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: session_child <data folder> <launch> <count>\n");
        return 2;
    }
    const std::string launch = argv[2];
    const long count = std::stol(argv[3]);
    lt::Engine engine;
    auto store = lt::SettingsStore::Open(std::string(argv[1]) + "/settings.db");
    lt::StoredSettings::Install(*store);
    lt::ServicesSettings settings;
    settings.dataFolder = argv[1];
    lt::Services services(settings);

    for (long seq = 0; seq < count; ++seq) {
        const std::string key = "launch" + launch + "-" + std::to_string(seq);
        if (seq % 2 == 0) {
            if (!lt::StoredSettings::SetInt(key, static_cast<int>(seq))) return 1;
            std::printf("set %s int %ld\n", key.c_str(), seq);
        } else {
            const std::string value = "value " + std::to_string(seq);  // a space: read to the line's end
            if (!lt::StoredSettings::SetString(key, value)) return 1;
            std::printf("set %s str %s\n", key.c_str(), value.c_str());
        }
        // One key overwritten every round, so a kill can land inside a replacement.
        if (!lt::StoredSettings::SetInt("lastRound", static_cast<int>(seq))) return 1;
        std::printf("set lastRound int %ld\n", seq);
        services.analytics.LogEvent("round", {{"launch", std::stoll(launch)}, {"seq", static_cast<std::int64_t>(seq)}});
        std::printf("event %s %ld\n", launch.c_str(), seq);
        std::fflush(stdout);
        engine.Step(0.02f);
    }
    return 0;
}
