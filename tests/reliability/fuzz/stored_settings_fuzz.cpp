// libFuzzer target: the stored settings. The first byte picks what the input is:
//   0  the bytes of the settings file a launch finds (damaged, foreign or ours)
//   1  the bytes of its write-ahead log, beside a good settings file
//   2  keys and values to store; after a reopen each reads back exactly as stored
// Whatever the file held, the store opens and keeps what it is given. Anything else is a fault.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <variant>

#include "fuzz_files.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"

namespace {

using Stored = std::variant<int, std::string>;

void ExpectWorking(lt::SettingsStore& store) {
    if (store.SetInt("probe", 7) && store.GetInt("probe") != 7) std::abort();
    if (store.SetString("probe", "seven") && store.GetString("probe") != "seven") std::abort();
}

void OpenFound(const std::filesystem::path& file, const std::string& bytes, bool asLog) {
    if (asLog) {
        lt::SettingsStore::Open(file)->SetString("kept", "yes");
        lt::fuzz::WriteInput(file.string() + "-wal", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    } else {
        lt::fuzz::WriteInput(file, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    ExpectWorking(*lt::SettingsStore::Open(file));
}

void StoreAndReopen(const std::filesystem::path& file, FuzzedDataProvider& input) {
    std::map<std::string, Stored> last;
    {
        auto store = lt::SettingsStore::Open(file);
        while (input.remaining_bytes() > 0) {
            std::string key = input.ConsumeRandomLengthString(64);
            if (input.ConsumeBool()) {
                int value = input.ConsumeIntegral<int>();
                if (store->SetInt(key, value)) last[key] = value;
            } else {
                std::string value = input.ConsumeRandomLengthString(256);
                if (store->SetString(key, value)) last[key] = value;
            }
        }
    }
    auto store = lt::SettingsStore::Open(file);
    for (const auto& [key, value] : last) {
        if (!store->HasKey(key)) std::abort();
        if (const int* number = std::get_if<int>(&value)) {
            if (store->GetInt(key, ~*number) != *number || store->GetString(key, "fallback") != "fallback") std::abort();
        } else if (store->GetString(key) != std::get<std::string>(value) || store->GetInt(key, 12345) != 12345) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lt::SetLogToStandardError(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = lt::fuzz::ScratchFolder() / "store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "settings.db";
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: OpenFound(file, input.ConsumeRemainingBytesAsString(), false); break;
        case 1: OpenFound(file, input.ConsumeRemainingBytesAsString(), true); break;
        default: StoreAndReopen(file, input); break;
    }
    return 0;
}
