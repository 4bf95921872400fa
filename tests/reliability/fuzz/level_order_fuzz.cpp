// libFuzzer target: the level-order text of the remote configuration. An accepted text holds
// nothing but level ids (positive decimal integers) and the commas between them, one id per
// piece; any other text is refused whole. Breaking that, a crash or a sanitizer report is a fault.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/config/remote_config_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<int> order = lifetrail::RemoteConfigManager::ParseLevelOrder(text);
    if (order.empty()) return 0;
    const bool onlyIdsAndCommas = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) || c == ','; });
    const auto pieces = static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    const bool positive = std::all_of(order.begin(), order.end(), [](int id) { return id > 0; });
    if (!onlyIdsAndCommas || pieces != order.size() || !positive) std::abort();
    return 0;
}
