// Helper for the kill test: streams settings into a store and prints "<key> <int|str> <value>"
// for each one after its set has returned, until it is killed or has written `count` settings.

#include <cstdio>
#include <string>

#include "platform/storage/settings_store.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: storage_writer <file> <count>\n");
        return 2;
    }
    auto store = lt::SettingsStore::Open(argv[1]);
    const int count = std::stoi(argv[2]);
    for (int i = 0; i < count; ++i) {
        // Every third write goes to an earlier key with the other type, so overwrites are covered.
        const std::string key = "key-" + std::to_string(i % 3 == 2 ? i - 1 : i);
        bool asInt = i % 2 == 0;
        bool stored = asInt ? store->SetInt(key, i) : store->SetString(key, "value-" + std::to_string(i));
        if (!stored) return 1;
        std::printf("%s %s %s\n", key.c_str(), asInt ? "int" : "str", asInt ? std::to_string(i).c_str() : ("value-" + std::to_string(i)).c_str());
        std::fflush(stdout);
    }
    return 0;
}
