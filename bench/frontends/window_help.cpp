// The windows' help over the panel: the keys of the controls files and of the window.
#include "window_help.h"

#include "picture.h"
#include "pixel_font.h"

#include <algorithm>

namespace bench {

namespace {

constexpr uint32_t TextColour = PackRgba(230, 230, 230);
constexpr uint32_t HeadingColour = PackRgba(120, 200, 255);

} // namespace

std::vector<std::string> WindowHelpLines(const Bench& bench,
                                         const std::vector<std::string>& windowKeys) {
    std::vector<std::string> lines = {"KEYS (F1 CLOSES THIS)", ""};
    for (int number = 1; number <= bench.GaugeCount(); ++number) {
        const ControlSet* controls = bench.Controls(number);
        if (controls == nullptr)
            continue;
        lines.push_back(bench.GaugeName(number) + ":");
        for (const Control& control : controls->Controls) {
            if (control.Keys.empty())
                continue;
            std::string line = "  " + control.Name;
            line.resize(std::max<size_t>(line.size() + 1, 10), ' ');
            for (const std::string& key : control.Keys)
                line += key + " ";
            lines.push_back(line);
        }
    }
    lines.emplace_back();
    lines.insert(lines.end(), windowKeys.begin(), windowKeys.end());
    return lines;
}

void DrawWindowHelp(Frame& display, const Frame& frame, const std::vector<std::string>& lines) {
    int width = 0;
    for (const std::string& line : lines)
        width = std::max(width, TextWidth(line));
    const int height = static_cast<int>(lines.size()) * LineAdvance;
    const int x = std::max(2, (frame.Width - width) / 2);
    const int y = std::max(2, (frame.Height - height) / 2);
    FillRect(display, x - 4, y - 4, width + 8, height + 6, PackRgba(0, 0, 0), 220);
    for (size_t i = 0; i < lines.size(); ++i)
        DrawText(display, x, y + static_cast<int>(i) * LineAdvance, lines[i],
                 i == 0 ? HeadingColour : TextColour);
}

} // namespace bench
