/*
 * Moves RGBA8 images between PNG data and memory. Loading runs from a file or a byte buffer
 * through a layout check, stb_image and a row flip, so the finished image has its bottom row
 * first. The inner steps give a bare reason for a failure, and the outer functions put the file or
 * source name in front of it. Failure shows as an empty image, and the error string is written
 * only then. Writing checks the buffer's size first and lets stb flip the rows back.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/file_read.h"
#include "platform/render/png_check.h"

namespace lt::gpu {
namespace {

// Swaps rows in place from both ends inwards. With height 5, rows 0 and 4 swap, then 1 and 3, and
// row 2 stays where it is; heights 0 and 1 swap nothing.
void FlipRows(uint8_t* pixels, int width, int height) {
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels + top * stride, pixels + (top + 1) * stride, pixels + bottom * stride);
}

}  // namespace

Image::Image(int w, int h, Rgba8 fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

// Both coordinates must lie inside the image, since the index is used as computed. In an image 4
// wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
Rgba8 Image::Pixel(int x, int y) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Rgba8 colour) {
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

// The image, or an empty one and `problem` (no module or file prefix).
static Image Decode(std::span<const uint8_t> bytes, std::string& problem) {
    // stb takes the length as an int, so this has to come before the cast below.
    if (bytes.size() > INT_MAX) {
        problem = "the image file is larger than 2 GB";
        return {};
    }
    std::vector<uint8_t> cleaned;
    if (problem = CheckPng(bytes, cleaned); !problem.empty()) return {};
    // The span now points into the local vector, which therefore has to live until stb has
    // finished reading.
    if (!cleaned.empty()) bytes = cleaned;
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb return four bytes per pixel whatever the file stores; channels only
    // receives the file's own count.
    uint8_t* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        problem = std::string("cannot decode image (") + stbi_failure_reason() + ")";
        return {};
    }
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    // stb owns its buffer until this call, so the pixels are copied out first.
    stbi_image_free(data);
    FlipRows(image.pixels.data(), w, h);
    return image;
}

Image DecodeImage(std::span<const uint8_t> bytes, const std::string& where, std::string& error) {
    std::string problem;
    Image image = Decode(bytes, problem);
    // On success the caller's error string keeps whatever it held before.
    if (image.Empty()) error = "render: " + where + ": " + problem;
    return image;
}

Image ReadPngFile(const std::filesystem::path& path, std::string& problem) {
    std::string bytes, why;
    if (!ReadWholeFile(path, bytes, why)) {
        problem = "cannot read the image file (" + why + ")";
        return {};
    }
    return Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, problem);
}

Image LoadPng(const std::filesystem::path& path, std::string& error) {
    std::string problem;
    Image image = ReadPngFile(path, problem);
    if (image.Empty()) error = "render: " + path.string() + ": " + problem;
    return image;
}

bool WritePng(const Image& image, const std::filesystem::path& path, std::string& error) {
    // stb reads width * height * 4 bytes through a bare pointer, so a shorter buffer would be read
    // past its end.
    if (image.Empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        error = "render: " + path.string() + ": cannot write an empty or malformed image";
        return false;
    }
    // This and the flip flag are stb's global settings, so they also apply to later stb writes
    // elsewhere in the process.
    stbi_write_png_compression_level = 1;
    stbi_flip_vertically_on_write(1);  // our rows run bottom to top, PNG rows top to bottom
    int ok = stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                            image.width * 4);
    if (!ok) {
        error = "render: " + path.string() + ": cannot write PNG file";
        return false;
    }
    return true;
}

}  // namespace lt::gpu
