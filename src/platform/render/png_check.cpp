#include "platform/render/png_check.h"

#include <algorithm>
#include <iterator>

#include "platform/render/image.h"

namespace lt::gpu {
namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kFirstChunk = 8;
// Deflate packs at most 1032 bytes into one; more pixel bytes than that from the file's image
// data cannot be there.
constexpr int64_t kMostInflation = 1032;

int64_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
    return int64_t{bytes[at]} << 24 | int64_t{bytes[at + 1]} << 16 | int64_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

bool IsType(std::span<const uint8_t> bytes, size_t chunk, const char (&type)[5]) {
    return std::equal(type, type + 4, bytes.begin() + static_cast<std::ptrdiff_t>(chunk + 4));
}

// The fewest bytes a PNG's pixels take, interlaced or not: width x height at the bits of its
// colour type and depth.
int64_t LeastPixelBytes(std::span<const uint8_t> bytes, int64_t width, int64_t height) {
    const int depth = bytes[kFirstChunk + 16];
    int channels = 1;  // grey, palette
    switch (bytes[kFirstChunk + 17]) {
        case 2: channels = 3; break;  // RGB
        case 4: channels = 2; break;  // grey and alpha
        case 6: channels = 4; break;  // RGBA
        default: break;
    }
    return (width * height * depth * channels + 7) / 8;
}

}  // namespace

std::string CheckPng(std::span<const uint8_t> bytes, std::vector<uint8_t>& cleaned) {
    cleaned.clear();
    if (bytes.size() < kFirstChunk + 25 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        BigEndian32(bytes, kFirstChunk) != 13 || !IsType(bytes, kFirstChunk, "IHDR"))
        return "cannot decode image (not a PNG)";
    const int64_t width = BigEndian32(bytes, kFirstChunk + 8), height = BigEndian32(bytes, kFirstChunk + 12);
    if (width > kMaxTextureSize || height > kMaxTextureSize)
        return "the image is " + std::to_string(width) + " x " + std::to_string(height) + ", larger than the largest texture (" +
               std::to_string(kMaxTextureSize) + " a side)";

    int64_t imageData = 0;
    size_t copied = 0;  // bytes before `copied` are in `cleaned`
    for (size_t at = kFirstChunk; at + 8 <= bytes.size();) {  // as far as a chunk header starts
        const int64_t length = BigEndian32(bytes, at);
        const size_t next = at + 12 + static_cast<size_t>(length);
        if (next > bytes.size()) return "cannot decode image (a chunk runs past the end of the file)";
        if (IsType(bytes, at, "IEND")) break;
        if (IsType(bytes, at, "IDAT")) {
            imageData += length;
            if (length == 0) {
                cleaned.insert(cleaned.end(), bytes.begin() + static_cast<std::ptrdiff_t>(copied), bytes.begin() + static_cast<std::ptrdiff_t>(at));
                copied = next;
            }
        }
        at = next;
    }
    if (LeastPixelBytes(bytes, width, height) > imageData * kMostInflation + 1024)
        return "cannot decode image (its image data is far too short for " + std::to_string(width) + " x " + std::to_string(height) + ")";
    if (copied > 0) cleaned.insert(cleaned.end(), bytes.begin() + static_cast<std::ptrdiff_t>(copied), bytes.end());
    return {};
}

}  // namespace lt::gpu
