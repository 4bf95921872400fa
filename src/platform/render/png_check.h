#pragma once
// A PNG's layout, checked before stb_image decodes it. stb trusts the sizes a file claims and
// allocates them before it reads (gigabytes for a few corrupt bytes), and it copies an empty
// first IDAT chunk from a buffer it has not made yet; both were found by fuzzing.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lt::gpu {

/// Empty when the bytes can go to stb_image, else what is wrong ("the image is 100000 x 100000,
/// larger than the largest texture (16384 a side)"). `cleaned` is left empty, or holds a copy
/// without the file's empty IDAT chunks (they hold no pixels) to decode in its place.
std::string CheckPng(std::span<const uint8_t> bytes, std::vector<uint8_t>& cleaned);

}  // namespace lt::gpu
