// libFuzzer target: any text as a life report, a life report list or a map node data file loads
// as that record or stops with a DataError. Anything else (a crash, another exception, a
// sanitizer report, a leak) is a fault. Inputs may name the fixture reports and sprites.

#include <cstddef>
#include <cstdint>

#include "fuzz_files.h"
#include "map/node_data.h"
#include "platform/data/data.h"
#include "segments/life_report.h"

namespace {

lt::Engine* g_engine = nullptr;
std::filesystem::path g_content;

template <class Record>
void Load() {
    lt::Content().SetRoot(g_content);  // forgets what the last load read
    try {
        lt::Content().LoadAsset<Record>("fuzz.json");
    } catch (const lt::DataError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lt::SetLogToStandardError(false);
    g_engine = new lt::Engine();
    g_content = lt::fuzz::ContentFolder({{"data", FIXTURES "/shell/data"}, {"sprites", FIXTURES "/map/sprites"}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lt::fuzz::WriteInput(g_content / "fuzz.json", data, size);
    Load<lifetrail::LifeReport>();
    Load<lifetrail::LifeReportSO>();
    Load<lifetrail::NodeData>();
    return 0;
}
