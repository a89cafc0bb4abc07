// Fuzz target of the bench's picture reader: a module's resource bytes go through DecodeBmp,
// the bench's size limit and ConvertPicture, as the element tree loads them. A refused picture
// leaves the caller's picture as it was; a decoded one has exactly its pixels, and no more of
// them than the file holds bytes, so a resource cannot make the bench allocate beyond its size.
#include "bitmap8.h"
#include "element_tree.h"
#include "fuzz_checks.h"
#include "picture.h"

#include <cstdint>

namespace {

constexpr const char* Target = "bmp_picture_fuzz";

void Check(bool condition, const char* what) {
    bench_fuzz::Check(condition, Target, what);
}

void CheckConverted(const Bitmap8& source, bool blackSeeThrough) {
    const bench::RgbaPicture picture = bench::ConvertPicture(source, blackSeeThrough);
    Check(picture.Width == source.Width && picture.Height == source.Height,
          "a converted picture of another size");
    Check(picture.Pixels.size() == source.Pixels.size(), "converted pixels of another count");
    Check(picture.RowRuns.size() == static_cast<size_t>(source.Height) + 1,
          "row runs of another count");
    for (int y = 0; y < picture.Height; ++y) {
        Check(picture.RowRuns[y] <= picture.RowRuns[y + 1] &&
                  picture.RowRuns[y + 1] <= picture.Runs.size(),
              "row runs out of order");
        for (uint32_t i = picture.RowRuns[y]; i < picture.RowRuns[y + 1]; ++i) {
            const bench::Run run = picture.Runs[i];
            Check(run.Start >= 0 && run.Length > 0 && run.Start + run.Length <= picture.Width,
                  "a run outside its row");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bitmap8 picture(3, 2, 7); // a refusal must leave it so
    if (!DecodeBmp(data, size, picture)) {
        Check(picture.Width == 3 && picture.Height == 2 && picture.Pixels.size() == 6 &&
                  picture.Pixels[5] == 7,
              "a refusal changed the picture");
        return 0;
    }
    Check(picture.Width >= 1 && picture.Height >= 1, "a picture without pixels");
    const size_t pixels = static_cast<size_t>(picture.Width) * picture.Height;
    Check(picture.Pixels.size() == pixels, "pixels of another count than width times height");
    Check(pixels <= size, "more pixels than the file holds bytes");
    if (picture.Width > bench::MaxPictureSide || picture.Height > bench::MaxPictureSide)
        return 0; // the bench refuses it here
    CheckConverted(picture, false);
    CheckConverted(picture, true);
    return 0;
}
