// The one translation unit that compiles the stb libraries the render module uses.
#define STB_IMAGE_IMPLEMENTATION
// Content images are PNGs; stb's JPEG decoder read past a table on a fuzzed file.
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>
#include <stb_truetype.h>
