// libFuzzer target: any bytes as an image file. Decoding gives an image whose pixels match its
// size, at most the largest texture a side, or an empty image and an error; anything else (a
// crash, a sanitizer report, a leak) is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/render/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lt::gpu;
    std::string error;
    const Image image = DecodeImage({data, size}, "fuzz.png", error);
    const bool sane = image.Empty() ? !error.empty()
                                    : image.width <= kMaxTextureSize && image.height <= kMaxTextureSize &&
                                          image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4;
    if (!sane) std::abort();
    return 0;
}
