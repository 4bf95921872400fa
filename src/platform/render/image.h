#pragma once
// RGBA8 images in memory, and PNG files.
//
// Rows run bottom to top (row 0 is the bottom row), as GL stores textures and read-back pixels and
// as screen points are measured; PNG loading and writing flip to and from the file's top-down rows.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace lt::gpu {

/// The largest side of a texture, render target or screen.
inline constexpr int kMaxTextureSize = 16384;

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    /// A width x height image filled with one colour.
    Image(int w, int h, Rgba8 fill = {});

    bool Empty() const { return width <= 0 || height <= 0; }
    /// x to the right, y up from the bottom row.
    Rgba8 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 colour);
};

/// Decodes a PNG held in memory; an empty image and `error`
/// ("render: <where>: ...") when it cannot, or when it is larger than kMaxTextureSize a side.
Image DecodeImage(std::span<const uint8_t> bytes, const std::string& where, std::string& error);
/// Reads and decodes the file; a file that cannot be read (a folder, a missing file) is an error
/// as a corrupt one is. `error` is "render: <path>: ...".
Image LoadPng(const std::filesystem::path& path, std::string& error);
/// The same with the reason alone, for callers that name the file their own way
/// ("cannot read the image file (Is a directory)").
Image ReadPngFile(const std::filesystem::path& path, std::string& problem);
/// Writes at compression level 1: screenshots are written often and read rarely.
bool WritePng(const Image& image, const std::filesystem::path& path, std::string& error);

}  // namespace lt::gpu
