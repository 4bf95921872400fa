/*
 * Checks the order in which a draw list hands out its draws and how it groups them by camera.
 * Draws are added under the camera set last, each tagged through its mesh index, and the sorted
 * list is read back as tags. No device is needed.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/draw_list.h"

namespace lt::gpu {
namespace {

// Each draw is told apart by its mesh index.
MeshHandle Tag(uint32_t n) { return MeshHandle{n, 0}; }

std::vector<uint32_t> Order(const DrawList& list) {
    std::vector<uint32_t> tags;
    for (const DrawItem* item : list.Sorted()) tags.push_back(item->mesh.index);
    return tags;
}

// With the identity view, z is the depth itself.
Matrix4x4 At(float z) { return glm::translate(Matrix4x4(1), Vector3(0, 0, z)); }

TEST(DrawListTest, OpaqueNearestFirstThenAlphaFarthestFirstPerCamera) {
    Material opaque, alpha;
    alpha.blend = BlendMode::Alpha;
    DrawList list({}, Color::Black(), true, {});
    list.SetCamera(Matrix4x4(1), Matrix4x4(1));
    list.Add(Tag(1), alpha, At(2), nullptr);
    list.Add(Tag(2), opaque, At(9), nullptr);
    list.Add(Tag(3), alpha, At(5), nullptr);
    list.Add(Tag(4), opaque, At(1), nullptr);
    list.Add(Tag(5), alpha, At(5), nullptr);  // ties keep submission order
    list.Add(Tag(9), opaque, At(9), nullptr);
    // A camera looking back along -Z: depth order reverses for its draws.
    list.SetCamera(glm::lookAtLH(Vector3(0, 0, 10), Vector3(0, 0, 0), Vector3(0, 1, 0)), Matrix4x4(1));
    list.Add(Tag(6), alpha, At(2), nullptr);
    list.Add(Tag(7), alpha, At(8), nullptr);
    list.Add(Tag(8), opaque, At(0), nullptr);
    list.Add(Tag(10), opaque, At(4), nullptr);
    // The second camera sits at z=10, so depth is 10 - z: tag 10 (6) comes before 8 (10), and
    // alpha 6 (8) before 7 (2). Its draws follow all of the first camera's, whatever their depth.
    EXPECT_EQ(Order(list), (std::vector<uint32_t>{4, 2, 9, 3, 5, 1, 10, 8, 6, 7}));
}

TEST(DrawListTest, SettingACameraTwiceBeforeAnyDrawKeepsOneGroup) {
    DrawList list({}, std::nullopt, false, {});
    list.SetCamera(Matrix4x4(2), Matrix4x4(1));
    // No draw used the first camera, so this one replaces it instead of opening group 1.
    list.SetCamera(Matrix4x4(3), Matrix4x4(1));
    list.Add(Tag(1), {}, Matrix4x4(1), nullptr);
    ASSERT_EQ(list.Cameras().size(), 1u);
    EXPECT_EQ(list.Cameras()[0].view, Matrix4x4(3));
    EXPECT_EQ(list.Items()[0].camera, 0);
}

}  // namespace
}  // namespace lt::gpu
