// The window's help and side panel, drawn with the bench's pixel font.
#include "overlays.h"

#include "pixel_font.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace bench {

namespace {

constexpr int ChangeMarkTicks = 18; // a changed value stays marked a second
constexpr uint32_t TextColour = PackRgba(230, 230, 230);
constexpr uint32_t HeadingColour = PackRgba(120, 200, 255);
constexpr uint32_t ChangedColour = PackRgba(255, 214, 64);

std::vector<InspectedValue> ValuesOf(const World* world, std::string& unavailable) {
    std::vector<InspectedValue> values;
    unavailable = "NOTHING TO INSPECT";
    if (world != nullptr && !world->Inspect(values, unavailable))
        values.clear();
    return values;
}

} // namespace

std::vector<std::string> HelpLines(const Bench& bench, double timeScale) {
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
    std::ostringstream scale;
    scale << "[ ] TIME SCALE HALF/DOUBLE (NOW X" << timeScale << ")";
    for (const std::string& line :
         {std::string(), std::string("F1 HELP   + - ZOOM"), scale.str(),
          std::string("ESC OR CTRL-Q QUIT"), std::string("KEYS GO TO THE GAUGE UNDER THE POINTER")})
        lines.push_back(line);
    return lines;
}

std::string WindowTitle(double timeScale) {
    std::ostringstream title;
    title << "gaugebench";
    if (timeScale != 1.0)
        title << " x" << timeScale;
    title << " (F1: keys)";
    return title.str();
}

void DrawHelp(Frame& display, const Frame& frame, const std::vector<std::string>& lines) {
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

int Inspector::Height() const {
    // Two columns; every value and the two headings, with a blank line between groups.
    std::string unavailable;
    const size_t count = ValuesOf(Source, unavailable).size();
    return (static_cast<int>(count + 1) / 2 + 4) * LineAdvance + 4;
}

void Inspector::Draw(Frame& display, int left, int64_t tick) {
    std::string unavailable;
    const std::vector<InspectedValue> values = ValuesOf(Source, unavailable);
    if (values.empty()) {
        DrawText(display, left + 4, 4, unavailable, ChangedColour);
        return;
    }
    std::vector<std::pair<std::string, uint32_t>> lines;
    for (size_t i = 0; i < values.size();) {
        const std::string group = values[i].Group;
        lines.emplace_back(group, HeadingColour);
        for (; i < values.size() && values[i].Group == group; ++i) {
            const InspectedValue& value = values[i];
            int64_t& changed = ChangedAt[value.Name];
            const auto last = LastValues.find(value.Name);
            if (last != LastValues.end() && last->second != value.Value)
                changed = tick;
            LastValues[value.Name] = value.Value;
            const bool marked = changed > 0 && tick - changed < ChangeMarkTicks;
            std::string line = value.Name;
            line.resize(std::max<size_t>(line.size() + 1, 16), ' ');
            lines.emplace_back((marked ? "*" : " ") + line + value.Value,
                               marked ? ChangedColour : TextColour);
        }
        lines.emplace_back("", TextColour);
    }
    const size_t perColumn = (lines.size() + 1) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int column = i < perColumn ? 0 : 1;
        const int row = static_cast<int>(column == 0 ? i : i - perColumn);
        DrawText(display, left + 4 + column * (InspectWidth / 2), 4 + row * LineAdvance,
                 lines[i].first, lines[i].second);
    }
}

} // namespace bench
