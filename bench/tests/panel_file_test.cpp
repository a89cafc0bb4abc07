// panel.cfg as the simulator's users write it: what the bench makes of good files (windows laid
// out, gauges placed, unused keys listed) and the one line naming the line of a malformed one.
#include "bench.h"
#include "panel_file.h"
#include "text_words.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The parsed panel in one line: frame, windows, gauges, unused keys.
std::string Summary(const bench::PanelDescription& panel) {
    std::ostringstream out;
    out << panel.Width << "x" << panel.Height;
    for (const bench::PanelWindow& window : panel.Windows) {
        out << " [" << window.Name << " " << window.X << "," << window.Y << " " << window.Width
            << "x" << window.Height << " rgb " << int(window.Background[0]) << ","
            << int(window.Background[1]) << "," << int(window.Background[2]);
        if (!window.PictureFile.empty())
            out << " picture " << window.PictureFile << " line " << window.PictureLine;
        out << "]";
    }
    for (const bench::PanelGauge& gauge : panel.Gauges) {
        out << " " << gauge.Key << "=" << gauge.Module << "!" << gauge.GaugeName << "@" << gauge.X
            << "," << gauge.Y;
        if (gauge.Width > 0)
            out << " w" << gauge.Width;
        if (gauge.Height > 0)
            out << " h" << gauge.Height;
        out << " line " << gauge.Line << " window " << gauge.Window;
    }
    for (const bench::UnusedKey& unused : panel.Unused)
        out << " unused " << unused.Line << ":[" << unused.Section << "]" << unused.Key;
    return out.str();
}

struct GoodCase {
    const char* Behaviour;
    std::string Text;
    std::string Expected;
};

TEST(PanelFile, ReadsPanelsAsUsersWriteThem) {
    const std::vector<GoodCase> cases = {
        {"spaces around '=' and ',', sections and keys in any case, both kinds of comment",
         "; a panel as users write it\n"
         "[WINDOW00]   // the main window\n"
         "Size_MM = 417 , 392\n"
         "background_color=28,30,34 ; dark grey\n"
         "GAUGE00 = skytape!skytape, 163, 6, 90\n"
         "// gauge01=VELDRA!VELDRA, 8, 68, 401\n"
         "gauge01=Ball!Plumbline,183,38,50// the ball\n",
         "417x392 [WINDOW00 0,0 417x392 rgb 28,30,34] GAUGE00=skytape!skytape@163,6 w90 line 5 "
         "window 0 gauge01=Ball!Plumbline@183,38 w50 line 7 window 0"},
        {"a gauge line without w and h, or without a gauge name, leaves them to the module",
         "[Window00]\nsize_mm=100,50\ngauge00=VELDRA, 8, 6\ngauge01=Ball!, 1, 2\n"
         "gauge02=Ball!Plumbline, 3, 4, 20, 10\n",
         "100x50 [Window00 0,0 100x50 rgb 0,0,0] gauge00=VELDRA!@8,6 line 3 window 0 "
         "gauge01=Ball!@1,2 line 4 window 0 gauge02=Ball!Plumbline@3,4 w20 h10 line 5 window 0"},
        {"windows stand left to right in file order, each at its size; gauges move with them",
         "[Window00]\nsize_mm=40,30\nBACKGROUND_COLOR=1,2,3\ngauge00=A, 1, 2\n"
         "[Window01]\nsize_mm=20,50\ngauge00=B!b, 3, 4\n[Window07]\nsize_mm=10,10\n",
         "70x50 [Window00 0,0 40x30 rgb 1,2,3] [Window01 40,0 20x50 rgb 0,0,0] "
         "[Window07 60,0 10x10 rgb 0,0,0] gauge00=A!@1,2 line 4 window 0 "
         "gauge00=B!b@43,4 line 7 window 1"},
        {"a window with visible=0 is left out with its gauges; the next one takes its place",
         "[Window00]\nvisible=0\nsize_mm=40,30\ngauge00=A, 1, 2\n"
         "[Window01]\nsize_mm=20,50\nvisible=1\ngauge00=B, 3, 4\n",
         "20x50 [Window01 0,0 20x50 rgb 0,0,0] gauge00=B!@3,4 line 8 window 0"},
        {"when no window is visible, every window is shown",
         "[Window00]\nvisible=0\nsize_mm=40,30\ngauge00=A, 1, 2\n"
         "[Window01]\nsize_mm=20,50\nvisible=0\n",
         "60x50 [Window00 0,0 40x30 rgb 0,0,0] [Window01 40,0 20x50 rgb 0,0,0] "
         "gauge00=A!@1,2 line 4 window 0"},
        {"gauges may come before size_mm; their places are checked at the section's end",
         "[Window00]\ngauge00=A, 99, 49, 1, 1\nsize_mm=100,50\n",
         "100x50 [Window00 0,0 100x50 rgb 0,0,0] gauge00=A!@99,49 w1 h1 line 2 window 0"},
        {"other sections and unknown keys are read past and listed once each",
         "[Window Titles]\nWindow00=Main\nWindow01=Radio\n[Window00]\nsize_mm=10,10\n"
         "position=7\nwindow_pos=0.25,0.5\nident=MAIN_PANEL\nfancy=1\ngauge00=A, 0, 0\n"
         "[Window01]\nsize_mm=10,10\nFANCY=2\nposition=1\n[VIEWS]\nVIEW_FORWARD_WINDOWS=1\n",
         "20x10 [Window00 0,0 10x10 rgb 0,0,0] [Window01 10,0 10x10 rgb 0,0,0] "
         "gauge00=A!@0,0 line 10 window 0 unused 1:[Window Titles] unused 6:[Window00]position "
         "unused 7:[Window00]window_pos unused 8:[Window00]ident unused 9:[Window00]fancy "
         "unused 15:[VIEWS]"},
        {"CR LF line ends, blank lines and a background picture's name",
         "\r\n[Window00]\r\nsize_mm=10,10\r\n\r\nbackground = Panel.BMP\r\ngauge00=A,0,0\r\n",
         "10x10 [Window00 0,0 10x10 rgb 0,0,0 picture Panel.BMP line 5] gauge00=A!@0,0 line 6 "
         "window 0"},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.Behaviour);
        bench::PanelDescription panel;
        std::string error;
        ASSERT_TRUE(bench::ParsePanel(c.Text, "panel.cfg", panel, error)) << error;
        EXPECT_EQ(Summary(panel), c.Expected);
        EXPECT_EQ(panel.Source, "panel.cfg");
    }
}

struct BadCase {
    const char* Behaviour;
    std::string Text;
    std::string Error; // the whole message
};

std::string ManyGauges(int count) {
    std::string text = "[Window00]\nsize_mm=10,10\n";
    for (int i = 0; i < count; ++i)
        text += "gauge" + std::to_string(i) + "=A, 0, 0\n";
    return text;
}

TEST(PanelFile, MalformedLinesAreNamedByLineAndReason) {
    const std::string window = "[Window00]\nsize_mm=417,392\n";
    const std::vector<BadCase> cases = {
        {"a key before any section", "size_mm=1,1\n",
         "panel.cfg:1: key 'size_mm' comes before any [section]"},
        {"a line that is no key", window + "gauge00 Ball 1 2\n",
         "panel.cfg:3: expected [Section], key=value or a comment"},
        {"a key without a name", window + " = 3\n", "panel.cfg:3: a key is missing before '='"},
        {"an unclosed section", "\n[Window00\n", "panel.cfg:2: a section line must end with ']'"},
        {"a section without a name", "[ ]\n", "panel.cfg:1: the section has no name"},
        {"a section given twice, in any case", "[Window00]\nsize_mm=1,1\n[window00]\n",
         "panel.cfg:3: [window00] appears twice (first on line 1)"},
        {"a key given twice", window + "SIZE_MM=10,10\n",
         "panel.cfg:3: SIZE_MM is given twice in [Window00] (first on line 2)"},
        {"a gauge number given twice", window + "gauge00=A,0,0\ngauge00=B,0,0\n",
         "panel.cfg:4: gauge00 is given twice in [Window00] (first on line 3)"},
        {"a word for a number", window + "gauge00=Ball!Plumbline, ten, 2\n",
         "panel.cfg:3: gauge00: bad number 'ten' for x (-4096 to 4096)"},
        {"hexadecimal is no panel.cfg number", window + "gauge00=Ball, 1, 0x10\n",
         "panel.cfg:3: gauge00: bad number '0x10' for y (-4096 to 4096)"},
        {"a fraction for a pixel", window + "gauge00=Ball, 1, 2, 50.5\n",
         "panel.cfg:3: gauge00: bad number '50.5' for w (1 to 4096)"},
        {"a height of 0", window + "gauge00=Ball, 1, 2, 50, 0\n",
         "panel.cfg:3: gauge00: bad number '0' for h (1 to 4096)"},
        {"a number too large to hold", window + "gauge00=Ball, 99999999999999999999, 2\n",
         "panel.cfg:3: gauge00: bad number '99999999999999999999' for x (-4096 to 4096)"},
        {"too few fields", window + "gauge00=Ball!Plumbline, 1\n",
         "panel.cfg:3: gauge00: expected Module!Gauge, x, y[, w[, h]]"},
        {"too many fields", window + "gauge00=Ball, 1, 2, 3, 4, 5\n",
         "panel.cfg:3: gauge00: expected Module!Gauge, x, y[, w[, h]]"},
        {"an empty last field", window + "gauge00=Ball, 1, 2,\n",
         "panel.cfg:3: gauge00: bad number '' for w (1 to 4096)"},
        {"no module name", window + "gauge00=!Plumbline, 1, 2\n",
         "panel.cfg:3: gauge00: the module name is missing (expected Module!Gauge, x, y[, w[, "
         "h]])"},
        {"a module name that leaves the Gauges folder", window + "gauge00=..\\Ball, 1, 2\n",
         "panel.cfg:3: gauge00: module name '..\\Ball' is not a plain name (modules are found in "
         "the Gauges folder)"},
        {"a gauge right of its window", window + "\ngauge00=Ball, 417, 10\n",
         "panel.cfg:4: gauge00 at 417,10 lies outside its window [Window00], 417 x 392"},
        {"a gauge above its window", window + "gauge00=Ball, 10, -1\n",
         "panel.cfg:3: gauge00 at 10,-1 lies outside its window [Window00], 417 x 392"},
        {"a gauge whose width reaches past its window", window + "gauge00=Ball, 400, 10, 18\n",
         "panel.cfg:3: gauge00 at 400,10, 18 wide, reaches outside its window [Window00], 417 x "
         "392"},
        {"a gauge whose height reaches past its window", window + "gauge00=Ball, 0, 300, 10, 93\n",
         "panel.cfg:3: gauge00 at 0,300, 10 x 93, reaches outside its window [Window00], 417 x "
         "392"},
        {"a window without size_mm", "[Window00]\ngauge00=A, 0, 0\n[Window01]\n",
         "panel.cfg:1: [Window00] gives no size_mm=width,height"},
        {"a size of 0", "[Window00]\nsize_mm=0,10\n",
         "panel.cfg:2: size_mm: expected width,height, whole numbers from 1 to 4096"},
        {"a size with one side", "[Window00]\nsize_mm=10\n",
         "panel.cfg:2: size_mm: expected width,height, whole numbers from 1 to 4096"},
        {"a size beyond the largest frame", "[Window00]\nsize_mm=4097,10\n",
         "panel.cfg:2: size_mm: expected width,height, whole numbers from 1 to 4096"},
        {"a colour level beyond 255", window + "BACKGROUND_COLOR=256,0,0\n",
         "panel.cfg:3: BACKGROUND_COLOR: expected red,green,blue, whole numbers from 0 to 255"},
        {"a colour with two levels", window + "BACKGROUND_COLOR=1,2\n",
         "panel.cfg:3: BACKGROUND_COLOR: expected red,green,blue, whole numbers from 0 to 255"},
        {"visible other than 0 or 1", window + "visible=yes\n",
         "panel.cfg:3: visible: expected 0 or 1"},
        {"a position beyond 8", window + "position=9\n",
         "panel.cfg:3: position: expected a whole number from 0 to 8"},
        {"a window_pos with one number", window + "window_pos=0.5\n",
         "panel.cfg:3: window_pos: expected x,y, two numbers"},
        {"an empty ident", window + "ident=\n", "panel.cfg:3: ident: expected a number or a name"},
        {"a background picture outside the Panel folder", window + "background=../x.bmp\n",
         "panel.cfg:3: background: expected the name of a picture in the Panel folder"},
        {"windows wider together than the largest frame",
         "[Window00]\nsize_mm=4000,10\ngauge00=A,0,0\n[Window01]\nsize_mm=97,10\n",
         "panel.cfg:4: [Window01] would reach beyond the largest frame, 4096 pixels wide, beside "
         "the windows before it"},
        {"more gauges than a bench shows", ManyGauges(65),
         "panel.cfg:67: a panel holds at most 64 gauges"},
        {"no gauge at all", "[Window Titles]\nWindow00=Main\n[Window00]\nsize_mm=10,10\n",
         "panel.cfg: the panel lists no gauge"},
        {"gauges on hidden windows only",
         "[Window00]\nsize_mm=10,10\n[Window01]\nsize_mm=10,10\nvisible=0\ngauge00=A,0,0\n",
         "panel.cfg: the shown windows list no gauge"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.Behaviour);
        bench::PanelDescription panel;
        panel.Width = -1; // a refusal leaves the caller's panel as it was
        std::string error;
        EXPECT_FALSE(bench::ParsePanel(c.Text, "panel.cfg", panel, error));
        EXPECT_EQ(error, c.Error);
        EXPECT_EQ(panel.Width, -1);
        EXPECT_TRUE(panel.Gauges.empty() && panel.Windows.empty());
    }
}

// Up to 64 gauges are taken, over all windows.
TEST(PanelFile, TakesAsManyGaugesAsABenchShows) {
    bench::PanelDescription panel;
    std::string error;
    ASSERT_TRUE(bench::ParsePanel(ManyGauges(bench::MaxGauges), "p", panel, error)) << error;
    EXPECT_EQ(panel.Gauges.size(), size_t{bench::MaxGauges});
}

// The number words of scenario and controls files: decimal as written, hexadecimal only with 0x,
// and nothing before or after the number.
TEST(TextWords, NumbersAreDecimalUnlessTheySay0x) {
    struct Case {
        const char* Word;
        bool Accepted;
        int64_t Value;
    };
    const Case cases[] = {
        {"10", true, 10},    {"010", true, 10},
        {"-007", true, -7},  {"0x10", true, 16},
        {"0X1f", true, 31},  {"-0x10", true, -16},
        {"+5", true, 5},     {"0", true, 0},
        {"08", true, 8},     {"", false, 0},
        {" 5", false, 0},    {"5 ", false, 0},
        {"0x", false, 0},    {"1e3", false, 0},
        {"12abc", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int64_t value = -12345;
        EXPECT_EQ(bench::ParseInteger(c.Word, value), c.Accepted) << "'" << c.Word << "'";
        EXPECT_EQ(value, c.Accepted ? c.Value : -12345) << "'" << c.Word << "'";
    }
}

} // namespace
