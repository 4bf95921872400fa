// Every backend refuses the same bad input with the same error lines, so headless runs on the
// null device catch what the GPU would.
#include <gtest/gtest.h>

#include "platform/render/render_device.h"
#include "support/log_capture.h"

namespace lt::gpu {
namespace {

// Runs each test once per backend with the same expected messages, so a check added to one backend
// alone fails here.
class BadInputTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::string error;
        device = CreateRenderDevice({.backend = GetParam(), .width = 64, .height = 64}, error);
        // Skipping in SetUp keeps the test body from running, so the body can use the device
        // without a null check. A machine that cannot start a backend reports a skip, not a
        // failure.
        if (!device) GTEST_SKIP() << "backend cannot start here: " << error;
    }
    std::unique_ptr<RenderDevice> device;
};

TEST_P(BadInputTest, IsRefusedWithAnErrorNamingTheCall) {
    MeshData outOfRange = MakePrimitive(Primitive::Quad);
    // The quad brings 4 vertices and 6 indices, so the added 99 lands at position 6, the one the
    // message names.
    outOfRange.indices.insert(outOfRange.indices.end(), {99, 0, 1});
    Image truncated(4, 4);
    // 4 x 4 pixels of 4 bytes need 64 bytes; 10 are left.
    truncated.pixels.resize(10);

    lt::test::LogCapture log;
    EXPECT_FALSE(device->CreateMesh(outOfRange));
    EXPECT_TRUE(log.Contains("render: CreateMesh: index 6 is 99, past the 4 vertices"));
    EXPECT_FALSE(device->CreateRenderTarget(0, 10));
    EXPECT_TRUE(log.Contains("render: CreateRenderTarget: size 0 x 10 is outside 1..16384"));
    EXPECT_FALSE(device->CreateTexture(truncated));
    EXPECT_TRUE(log.Contains("render: CreateTexture: the image holds 10 bytes, not the 4 x 4 x 4 its size needs"));
    EXPECT_FALSE(device->CreateTexture(Image()));
    EXPECT_FALSE(device->LoadTexture("/nonexistent/sprite.png"));
    EXPECT_TRUE(log.Contains("render: /nonexistent/sprite.png: cannot read the image file (No such file or directory)"));

    MeshHandle mesh = device->CreateMesh(MakePrimitive(Primitive::Cube));
    EXPECT_FALSE(device->UpdateMesh(mesh, outOfRange));
    device->DestroyMesh(mesh);
    // The handle is an index with a generation. A new mesh may take the freed slot, but its
    // generation differs, so the old handle stays refused.
    EXPECT_NE(device->CreateMesh(MakePrimitive(Primitive::Cube)), mesh) << "a reused slot gets a new generation";
    EXPECT_FALSE(device->UpdateMesh(mesh, MakePrimitive(Primitive::Cube))) << "stale handle";
}

INSTANTIATE_TEST_SUITE_P(Backends, BadInputTest, ::testing::Values(Backend::Null, Backend::Offscreen),
                         [](const auto& info) { return info.param == Backend::Null ? "Null" : "Offscreen"; });

}  // namespace
}  // namespace lt::gpu
