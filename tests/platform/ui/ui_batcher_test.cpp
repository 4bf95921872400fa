/*
 * Builds small UI trees and checks the meshes the batcher makes from them: how quads are grouped
 * by texture, how fill, group alpha and masks change a quad, and where text lands. The fixture
 * supplies a font atlas, a canvas and a device that does no drawing, so results are read from the
 * vertex data instead of from pixels. Tests lay out elements, call Build, and compare positions,
 * UVs, colours and texture handles. Those that loop over cases destroy their elements and run a
 * frame before the next case, so that old quads stay out of the next build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/render_device.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_batcher.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class UiBatcherTest : public UiTest {
protected:
    UiBatcherTest() {
        std::string error;
        font = gpu::FontAtlas::Load(kFont, 32, error);
        // A constructor cannot use the ASSERT macros, since they return from the function, so a
        // failed load is reported and construction goes on.
        EXPECT_TRUE(font) << error;
        batcher = std::make_unique<UiBatcher>(font);
        canvas = &MakeCanvas("Canvas");
        // The null backend is enough here: the device is needed for texture handles, not for
        // drawing.
        device = gpu::CreateRenderDevice({.backend = gpu::Backend::Null}, error);
        gpu = std::make_shared<GpuContext>(GpuContext{*device});
        // Separate textures make a change of sprite a change of texture. The sprite covers its
        // whole 64 x 32 texture, so an uncut quad has UVs up to (1, 1).
        for (auto& sprite : sprites) sprite = Sprite::Create(std::make_shared<Texture2D>(64, 32), {0, 0, 64, 32});
    }
    // Drops the fixture's hold on the context first. Members are destroyed in reverse order of
    // declaration, so the sprites and their textures would otherwise go before it. The device,
    // which the context refers to, outlives both.
    ~UiBatcherTest() override { gpu.reset(); }

    /// Sprite n (1 to 5), each on a texture of its own.
    std::shared_ptr<Sprite> SpriteOf(int n) const { return sprites[n - 1]; }
    // Usable for comparison because uploading the same texture to the same context again yields
    // the handle the batcher received.
    gpu::TextureHandle TextureOf(int n) const { return sprites[n - 1]->texture()->Upload(gpu); }

    std::shared_ptr<const gpu::FontAtlas> font;
    std::unique_ptr<UiBatcher> batcher;
    Canvas* canvas = nullptr;
    // Made up for the tests: it is passed to Build and compared with the text batch's handle, with
    // no texture uploaded for it.
    const gpu::TextureHandle fontTexture{99, 1};
    std::unique_ptr<gpu::RenderDevice> device;
    std::shared_ptr<GpuContext> gpu;
    std::shared_ptr<Sprite> sprites[5];
};

// Six images make five batches. A1 and A2 are neighbours with one texture and merge. A3 has that
// texture too, but B is drawn in between, and joining A3 to the first batch would change the
// drawing order.
TEST_F(UiBatcherTest, BatchesFollowDrawOrderAndSplitWhereTheTextureChanges) {
    MakeImage("A1", canvas->transform(), {100, 100}, {50, 50}).SetSprite(SpriteOf(1));
    MakeImage("A2", canvas->transform(), {200, 100}, {50, 50}).SetSprite(SpriteOf(1));
    MakeImage("B", canvas->transform(), {300, 100}, {50, 50}).SetSprite(SpriteOf(2));
    MakeImage("A3", canvas->transform(), {400, 100}, {50, 50}).SetSprite(SpriteOf(1));
    Canvas& above = MakeCanvas("Above", {828, 1792}, 0, 1);
    // The last argument is the sorting order. This canvas is created last but drawn first, which
    // shows that creation order does not decide.
    Canvas& below = MakeCanvas("Below", {828, 1792}, 0, -1);
    MakeImage("Top", above.transform(), {0, 0}, {10, 10}).SetSprite(SpriteOf(3));
    MakeImage("Bottom", below.transform(), {0, 0}, {10, 10}).SetSprite(SpriteOf(4));

    const auto batches = batcher->Build(gpu, fontTexture);
    ASSERT_EQ(batches.size(), 5u);
    // Sprite numbers in drawing order: canvas -1, then the fixture's canvas at 0, then canvas 1.
    const int textures[] = {4, 1, 2, 1, 3};
    const size_t quads[] = {1, 2, 1, 1, 1};
    for (size_t i = 0; i < batches.size(); ++i) {
        EXPECT_EQ(batches[i].texture, TextureOf(textures[i])) << i;
        EXPECT_EQ(batches[i].mesh.positions.size(), quads[i] * 4) << i;
        EXPECT_EQ(batches[i].mesh.Validate(), "") << i;
    }
    // Quads are in screen pixels.
    EXPECT_EQ(batches[1].mesh.positions[0], Vector3(75, 75, 0));
    // Vertices 4 to 7 belong to A2, and a quad's fourth vertex is its upper right corner: (200,
    // 100) plus half of 50 on both axes.
    EXPECT_EQ(batches[1].mesh.positions[7], Vector3(225, 125, 0));
}

TEST_F(UiBatcherTest, QuadsCarryFillAlphaAndMaskClipping) {
    struct Case {
        const char* name;
        float groupAlpha;
        ImageFill fill;
        float fillAmount;
        bool masked;         // a mask covering the left half of the image
        Rect expectedRect;   // screen pixels; width 0: nothing drawn
        Vector2 expectedUvMax;
        float expectedAlpha;
    };
    const Case cases[] = {
        {"whole", 1, ImageFill::None, 1, false, {100, 100, 200, 100}, {1, 1}, 0.8f},
        {"faded by a group", 0.5f, ImageFill::None, 1, false, {100, 100, 200, 100}, {1, 1}, 0.4f},
        {"invisible group", 0, ImageFill::None, 1, false, {0, 0, 0, 0}, {0, 0}, 0},
        {"filled a quarter across", 1, ImageFill::Horizontal, 0.25f, false, {100, 100, 50, 100}, {0.25f, 1}, 0.8f},
        {"filled to 0.6 up", 1, ImageFill::Vertical, 0.6f, false, {100, 100, 200, 60}, {1, 0.6f}, 0.8f},
        {"clipped by a mask", 1, ImageFill::None, 1, true, {100, 100, 100, 100}, {0.5f, 1}, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& local = MakeCanvas(c.name);
        canvas->SetEnabled(false);
        // The holder covers x 100 to 200 and y 100 to 300. The image is centred at (100, 50)
        // inside it, so on screen it spans x 100 to 300 and y 100 to 200, and a mask on the holder
        // cuts off its right half.
        RectTransform& holder = MakeRect("Holder", local.transform(), {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 200}});
        holder.gameObject().AddComponent<CanvasGroup>().SetAlpha(c.groupAlpha);
        if (c.masked) holder.gameObject().AddComponent<RectMask>();
        Image& image = MakeImage("Image", holder, {100, 50}, {200, 100});
        image.SetColor(Color(1, 1, 1, 0.8f));
        image.SetSprite(SpriteOf(5));
        image.SetFill(c.fill);
        image.SetFillAmount(c.fillAmount);

        const auto batches = batcher->Build(gpu, fontTexture);
        if (c.expectedRect.width == 0) {
            // An alpha of 0 must leave out the quad altogether, not add a transparent one.
            EXPECT_TRUE(batches.empty());
        } else {
            ASSERT_EQ(batches.size(), 1u);
            const gpu::MeshData& mesh = batches[0].mesh;
            EXPECT_EQ(Rect::MinMax(Vector2(mesh.positions[0]), Vector2(mesh.positions[3])), c.expectedRect);
            // The UVs are cut in the same proportion as the quad, so the picture is cropped and
            // not squeezed: 50 of 200 pixels gives 0.25.
            EXPECT_NEAR(mesh.uvs[3].x, c.expectedUvMax.x, 1e-5f);
            EXPECT_NEAR(mesh.uvs[3].y, c.expectedUvMax.y, 1e-5f);
            // Group alpha multiplies the image's own: 0.5 * 0.8 = 0.4.
            EXPECT_NEAR(mesh.colors[0].a, c.expectedAlpha, 1e-5f);
        }
        Destroy(local.gameObject());
        Frames(1);
    }
}

TEST_F(UiBatcherTest, TextIsPlacedByItsAlignmentInsideItsRectangle) {
    struct Case {
        TextAnchor alignment;
        int column, row;  // 0 left / top, 1 centre, 2 right / bottom
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::LowerRight, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        RectTransform& rt = MakeRect("Label", canvas->transform(), {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}});
        Text& text = rt.gameObject().AddComponent<Text>();
        text.SetText("Hi");
        text.SetFontSize(64);  // twice the atlas size
        text.SetAlignment(c.alignment);
        const auto batches = batcher->Build(gpu, fontTexture);
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].texture, fontTexture);
        // Starts inverted, so the first vertex sets both corners of the bounding box.
        Vector2 lo(1e9f), hi(-1e9f);
        for (const Vector3& p : batches[0].mesh.positions) {
            lo = glm::min(lo, Vector2(p));
            hi = glm::max(hi, Vector2(p));
        }
        const float width = font->MeasureWidth("Hi") * 2;
        // The label spans x 100 to 500: text starts at 100, is centred on 300, or ends at 500.
        const float expectedLeft = c.column == 0 ? 100 : c.column == 1 ? 300 - width / 2 : 500 - width;
        const float bearing = font->Layout("Hi")[0].min.x * 2;  // ink starts a little right of the pen
        EXPECT_NEAR(lo.x, expectedLeft + bearing, 1e-3f);
        EXPECT_GE(lo.y, 100 - 1e-3f);
        EXPECT_LE(hi.y, 300 + 1e-3f);
        const float ink = (lo.y + hi.y) / 2;
        // Vertical placement depends on font metrics, so the middle of the ink is checked against
        // a band and not an exact value: near the top edge at 300, around the centre at 200, or
        // near the bottom edge at 100.
        const float expectedInkAbove[] = {240, 180, 100}, expectedInkBelow[] = {300, 220, 160};
        EXPECT_GT(ink, expectedInkAbove[c.row]);
        EXPECT_LT(ink, expectedInkBelow[c.row]);
        Destroy(rt.gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace lt::test
