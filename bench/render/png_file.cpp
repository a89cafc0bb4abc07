// PNG writing and reading through stb, whose implementations are compiled here once; stb's
// writer hands its deflating to zlib.
#include "png_file.h"

#include <zlib.h>

#include <cstdlib>

namespace {

// stb's hook for another deflater: `data` deflated into a zlib stream in a buffer from malloc,
// which stb frees; null on failure.
unsigned char* DeflateWithZlib(const unsigned char* data, int length, int* outLength, int level) {
    uLongf capacity = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(capacity));
    if (out == nullptr)
        return nullptr;
    if (compress2(out, &capacity, data, static_cast<uLong>(length), level) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(capacity);
    return out;
}

} // namespace

#define STBIW_ZLIB_COMPRESS DeflateWithZlib
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <cstring>

namespace bench {

bool WritePng(const std::string& path, const Frame& frame, PngEffort effort) {
    if (frame.Width <= 0 || frame.Height <= 0)
        return false;
    stbi_write_png_compression_level = effort.Level;
    stbi_write_force_png_filter = effort.Filter;
    return stbi_write_png(path.c_str(), frame.Width, frame.Height, 4, frame.Pixels.data(),
                          frame.Width * 4) != 0;
}

bool ReadPng(const std::string& path, Frame& frame) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr)
        return false;
    frame.Width = width;
    frame.Height = height;
    frame.Pixels.resize(static_cast<size_t>(width) * height);
    std::memcpy(frame.Pixels.data(), pixels, frame.Pixels.size() * 4);
    stbi_image_free(pixels);
    return true;
}

} // namespace bench
