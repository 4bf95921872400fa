// libFuzzer target: any text as the build settings file gives either settings and no error, or
// errors (each naming the file) and no settings. Anything else is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/sdk/build_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const lt::BuildSettingsLoad load = lt::ParseBuildSettings(text, "fuzz.json");
    if (load.settings.has_value() == !load.errors.empty()) std::abort();
    for (const std::string& error : load.errors)
        if (!error.starts_with("sdk: build settings: fuzz.json: ")) std::abort();
    return 0;
}
