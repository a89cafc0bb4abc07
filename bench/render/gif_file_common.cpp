// The GIF frame timing shared by every build.
#include "gif_file.h"

namespace bench {

int GifFrameCentiseconds(int64_t index) {
    // Frame k starts at k / 6 s, rounded down to whole centiseconds.
    return static_cast<int>((index + 1) * 100 / 6 - index * 100 / 6);
}

} // namespace bench
