// Cost of a GET through WebClient, polled as the frame loop would (without the frame's wait):
// a batch of loopback requests at once, and a bundled file read.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/net/web_client.h"
#include "support/fault_server.h"
#include "support/metric_reporter.h"

namespace {

constexpr int kBatch = 16;
constexpr int kMaxPolls = 1'000'000;  // bounds each batch even if the server stops answering

// Starts the requests and polls until all are delivered; false when one failed or the bound ran out.
bool RunBatch(lt::WebClient& client, const lt::WebRequest& request, int count) {
    int delivered = 0;
    bool allSucceeded = true;
    for (int i = 0; i < count; ++i)
        client.Get(request, [&](const lt::WebResponse& r) {
            ++delivered;
            allSucceeded = allSucceeded && r.Succeeded();
        });
    for (int polls = 0; delivered < count && polls < kMaxPolls; ++polls) client.Poll();
    return delivered == count && allSucceeded;
}

void LoopbackGet(benchmark::State& state) {
    lt::test::FaultServer server;
    lt::WebClient client;
    lt::WebRequest request;
    request.url = server.Url("/bytes/1024");
    for (auto _ : state) {
        if (!RunBatch(client, request, kBatch)) {
            state.SkipWithError("a loopback GET failed");
            break;
        }
    }
    state.counters["net.loopback_get_us"] = lt::bench::PerItem(kBatch);
}

void FileGet(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lifetrail-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    const std::filesystem::path root(pattern);
    std::ofstream(root / "defaults.json") << std::string(16 * 1024, 'j');

    lt::WebClient client;
    lt::WebRequest request;
    request.url = "file://" + (root / "defaults.json").string();
    request.fileRoot = root;
    for (auto _ : state) {
        if (!RunBatch(client, request, 1)) {
            state.SkipWithError("a file GET failed");
            break;
        }
    }
    state.counters["net.file_get_us"] = lt::bench::PerItem(1);
    std::filesystem::remove_all(root);
}

}  // namespace

BENCHMARK(LoopbackGet)->Unit(benchmark::kMicrosecond);
BENCHMARK(FileGet)->Unit(benchmark::kMicrosecond);
