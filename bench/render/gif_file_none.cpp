// Builds without giflib (the Windows build) write no GIF and say so.
#include "gif_file.h"

namespace bench {

struct GifWriter::State {};

GifWriter::GifWriter() = default;
GifWriter::~GifWriter() = default;

bool GifWriter::Open(const std::string&, int, int, std::string& error) {
    error = "this build of the bench writes no GIF (use the native build)";
    return false;
}

bool GifWriter::Add(const Frame&, int, std::string& error) {
    error = "no GIF is open";
    return false;
}

bool GifWriter::Close(std::string&) {
    return true;
}

} // namespace bench
