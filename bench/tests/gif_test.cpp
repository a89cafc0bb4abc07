// --gif: the animated GIF of a headless run, decoded again with giflib, shows the run's last
// frame at its end and keeps 6 frames a simulated second.
#include "gif_file.h"
#include "input_test_support.h"
#include "png_file.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

namespace {

using namespace bench_input_test;

struct Decoded {
    bench::Frame Last; // every frame drawn over the ones before
    int Frames = 0;
    int Centiseconds = 0;
    bool Loops = false;
};

bool Decode(const std::string& path, Decoded& decoded) {
    int code = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &code);
    if (gif == nullptr || DGifSlurp(gif) != GIF_OK)
        return false;
    decoded.Last.Width = gif->SWidth;
    decoded.Last.Height = gif->SHeight;
    decoded.Last.Pixels.assign(static_cast<size_t>(gif->SWidth) * gif->SHeight, 0);
    decoded.Frames = gif->ImageCount;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock timing{};
        DGifSavedExtensionToGCB(gif, i, &timing);
        decoded.Centiseconds += timing.DelayTime;
        for (int e = 0; e < image.ExtensionBlockCount; ++e)
            decoded.Loops |= image.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE;
        const ColorMapObject* map =
            image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& at = image.ImageDesc;
        for (int y = 0; y < at.Height; ++y)
            for (int x = 0; x < at.Width; ++x) {
                const GifColorType c = map->Colors[image.RasterBits[y * at.Width + x]];
                decoded.Last.Pixels[static_cast<size_t>(at.Top + y) * gif->SWidth + at.Left + x] =
                    bench::PackRgba(c.Red, c.Green, c.Blue);
            }
    }
    DGifCloseFile(gif, &code);
    return true;
}

TEST(Gif, TheRunAsAnimationEndingOnItsLastFrame) {
    WriteText("clicks.scenario", "0 click-gauge 1 5 5\n10t click-gauge 1 20 15\n"
                                 "1 click-gauge 1 25 5\n");
    const std::string gif = Folder() + "/run.gif";
    const std::string png = Folder() + "/last.png";
    const BenchRun run = RunBench({"--gauge", "tests/gauges/BenchProbe.gau", "--scenario",
                                   Folder() + "/clicks.scenario", "--headless", "--seconds", "2",
                                   "--gif", gif, "--png", png});
    ASSERT_EQ(run.Code, 0) << run.Err;
    Decoded decoded;
    ASSERT_TRUE(Decode(gif, decoded));
    bench::Frame last;
    ASSERT_TRUE(bench::ReadPng(png, last));
    EXPECT_EQ(decoded.Last.Width, last.Width);
    EXPECT_EQ(decoded.Last.Height, last.Height);
    EXPECT_TRUE(decoded.Last.Pixels == last.Pixels) << "the GIF does not end on the last frame";
    // 36 ticks: frames at ticks 0, 3, ..., 33, two seconds in all; unchanged frames merge.
    EXPECT_EQ(decoded.Centiseconds, 200);
    EXPECT_EQ(decoded.Frames, 3); // the three clicks' pictures
    EXPECT_TRUE(decoded.Loops);
}

TEST(Gif, FrameTimesKeepSixFramesASecond) {
    int total = 0;
    for (int i = 0; i < 6; ++i)
        total += bench::GifFrameCentiseconds(i);
    EXPECT_EQ(total, 100);
    EXPECT_EQ(bench::GifFrameCentiseconds(0), 16);
}

TEST(Gif, AnUnwritableFileEndsWithOneLine) {
    const BenchRun run = RunBench({"--gauge", "tests/gauges/BenchProbe.gau", "--headless", "--gif",
                                   Folder() + "/no/such/folder/run.gif"});
    EXPECT_EQ(run.Code, 1);
    EXPECT_EQ(run.Err.rfind("gaugebench: cannot write ", 0), 0u) << run.Err;
}

} // namespace
