// libFuzzer target: any text given to the scene loader either loads or stops with a DataError;
// anything else (a crash, another exception, a sanitizer report, a leak) is a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/core.h"
#include "platform/data/data.h"
#include "test_types.h"

namespace {

lt::Engine* g_engine = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lt::SetLogToStandardError(false);
    g_engine = new lt::Engine();
    lt::Content().SetRoot(DATA_FIXTURES);  // templates and assets the input names come from here
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        lt::PreparedScene prepared = lt::PrepareSceneFromText("fuzz.json", text, "fuzz");
        lt::Activate(prepared);
        for (const auto& root : prepared.scene->roots())
            if (auto* kinds = root->gameObject().GetComponent<lt::test::Kinds>()) kinds->onUse.Invoke();
        g_engine->Step(0.02f);
        g_engine->UnloadScene(*prepared.scene);
    } catch (const lt::DataError&) {
    }
    lt::test::DataTrace().clear();
    return 0;
}
