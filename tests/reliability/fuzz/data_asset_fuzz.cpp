// libFuzzer target: any text as a data asset file either loads as its record or stops with a
// DataError; anything else (a crash, another exception, a sanitizer report, a leak) is a fault.
// The record holds every field kind a data asset can, nested records and assets included.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "platform/core/core.h"
#include "platform/data/data.h"
#include "test_types.h"

namespace lt::test {

struct FuzzAsset {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Vector2 v2{0, 0};
    Vector3 v3{0, 0, 0};
    Vector4 v4{0, 0, 0, 0};
    Quaternion turn{1, 0, 0, 0};
    Color tint;
    Span span;
    Report report;
    std::vector<Report> reports;
    std::vector<int> numbers;
    std::array<float, 3> triple{};
    Asset<Report> shared;
    Asset<FuzzAsset> next;  // may name itself: a cycle is an error
};

LT_REGISTER_RECORD(FuzzAsset) {
    field("flag", &FuzzAsset::flag);
    field("count", &FuzzAsset::count);
    field("speed", &FuzzAsset::speed);
    field("label", &FuzzAsset::label);
    field("mood", &FuzzAsset::mood);
    field("v2", &FuzzAsset::v2);
    field("v3", &FuzzAsset::v3);
    field("v4", &FuzzAsset::v4);
    field("turn", &FuzzAsset::turn);
    field("tint", &FuzzAsset::tint);
    field("span", &FuzzAsset::span);
    field("report", &FuzzAsset::report);
    field("reports", &FuzzAsset::reports);
    field("numbers", &FuzzAsset::numbers);
    field("triple", &FuzzAsset::triple);
    field("shared", &FuzzAsset::shared);
    field("next", &FuzzAsset::next);
}

}  // namespace lt::test

namespace {

lt::Engine* g_engine = nullptr;
std::filesystem::path g_content;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lt::SetLogToStandardError(false);
    g_engine = new lt::Engine();
    g_content = lt::fuzz::ContentFolder({{"data", FIXTURES "/data/data"}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lt::fuzz::WriteInput(g_content / "fuzz.json", data, size);
    lt::Content().SetRoot(g_content);  // forgets the assets read from the last input
    try {
        lt::Content().LoadAsset<lt::test::FuzzAsset>("fuzz.json");
    } catch (const lt::DataError&) {
    }
    return 0;
}
