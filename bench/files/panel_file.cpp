// Parsing panel.cfg: sections, keys and values as the simulator's users write them, checked line
// by line, then the shown windows laid out side by side.
#include "panel_file.h"

#include "bench_limits.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace bench {

namespace {

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Text of the file shown in a message, control characters (a lone CR among them) as '?', so that
// the message stays one line on any terminal.
std::string Shown(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return text;
}

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// The line without its comment: users write both "//" and ";" comments, also after a value.
std::string WithoutComment(const std::string& line) {
    size_t cut = line.find(';');
    const size_t slashes = line.find("//");
    if (slashes != std::string::npos)
        cut = std::min(cut, slashes);
    return cut == std::string::npos ? line : line.substr(0, cut);
}

std::vector<std::string> SplitFields(const std::string& value) {
    std::vector<std::string> fields;
    std::istringstream stream(value);
    std::string field;
    while (std::getline(stream, field, ','))
        fields.push_back(Trim(field));
    if (!value.empty() && value.back() == ',')
        fields.emplace_back(); // "1,2," has an empty third field
    return fields;
}

// A decimal whole number within [low, high]: an optional sign and digits, nothing else (no
// octal or hexadecimal, which "010" or "0x10" would otherwise become).
std::optional<int> DecimalIn(const std::string& text, int low, int high) {
    const size_t digits = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    const std::string magnitude = text.substr(digits);
    if (!AllDigits(magnitude) || magnitude.size() > 9)
        return std::nullopt;
    const int64_t value = (text[0] == '-' ? -1 : 1) * std::stoll(magnitude);
    if (value < low || value > high)
        return std::nullopt;
    return static_cast<int>(value);
}

bool FiniteReal(const std::string& text) {
    double value = 0.0;
    return ParseReal(text, value) && std::isfinite(value);
}

// A file or module name that stays inside its folder.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string::npos;
}

// A window section as read, before the layout: its keys seen so far and its gauges.
struct WindowSection {
    PanelWindow Window;
    bool HasSize = false;
    bool Visible = true;
    std::map<std::string, int> KeyLines; // lower-case key -> line
    std::vector<PanelGauge> Gauges;
};

struct ParseState {
    std::vector<WindowSection> Windows;
    int Current = -1;                         // index into Windows; -1 inside another section
    std::string SectionName;                  // as written, empty before the first section
    std::map<std::string, int> SectionLines;  // lower-case name -> line
    std::map<std::string, bool> UnusedListed; // lower-case key or "[section]"
    std::vector<UnusedKey> Unused;
    int GaugeCount = 0;
};

const std::string GaugeForm = "expected Module!Gauge, x, y[, w[, h]]";

bool ParseGaugeValue(const std::string& key, const std::string& value, int line, ParseState& state,
                     std::string& reason) {
    const std::vector<std::string> fields = SplitFields(value);
    if (fields.size() < 3 || fields.size() > 5) {
        reason = key + ": " + GaugeForm;
        return false;
    }
    PanelGauge gauge;
    gauge.Line = line;
    gauge.Key = key;
    const size_t bang = fields[0].find('!');
    gauge.Module = Trim(fields[0].substr(0, bang));
    if (bang != std::string::npos)
        gauge.GaugeName = Trim(fields[0].substr(bang + 1));
    if (gauge.Module.empty()) {
        reason = key + ": the module name is missing (" + GaugeForm + ")";
        return false;
    }
    if (!PlainName(gauge.Module)) {
        reason = key + ": module name '" + gauge.Module +
                 "' is not a plain name (modules are found in the Gauges folder)";
        return false;
    }
    const char* const names[] = {"x", "y", "w", "h"};
    int* const targets[] = {&gauge.X, &gauge.Y, &gauge.Width, &gauge.Height};
    for (size_t i = 1; i < fields.size(); ++i) {
        const bool side = i >= 3;
        const std::optional<int> number =
            DecimalIn(fields[i], side ? 1 : -MaxFrameSide, MaxFrameSide);
        if (!number) {
            reason = key + ": bad number '" + fields[i] + "' for " + names[i - 1] + " (" +
                     (side ? "1" : std::to_string(-MaxFrameSide)) + " to " +
                     std::to_string(MaxFrameSide) + ")";
            return false;
        }
        *targets[i - 1] = *number;
    }
    if (++state.GaugeCount > MaxGauges) {
        reason = "a panel holds at most " + std::to_string(MaxGauges) + " gauges";
        return false;
    }
    state.Windows[state.Current].Gauges.push_back(gauge);
    return true;
}

void NoteUnused(ParseState& state, const std::string& key, int line) {
    const std::string id = key.empty() ? "[" + LowerCase(state.SectionName) + "]" : LowerCase(key);
    if (state.UnusedListed[id])
        return;
    state.UnusedListed[id] = true;
    state.Unused.push_back({line, state.SectionName, key});
}

bool ParseWindowKey(const std::string& key, const std::string& value, int line, ParseState& state,
                    std::string& reason) {
    WindowSection& section = state.Windows[state.Current];
    const std::string name = LowerCase(key);
    const auto [seen, fresh] = section.KeyLines.emplace(name, line);
    if (!fresh) {
        reason = key + " is given twice in [" + section.Window.Name + "] (first on line " +
                 std::to_string(seen->second) + ")";
        return false;
    }
    const std::vector<std::string> fields = SplitFields(value);
    if (name == "size_mm") {
        const auto width =
            fields.size() == 2 ? DecimalIn(fields[0], 1, MaxFrameSide) : std::nullopt;
        const auto height =
            fields.size() == 2 ? DecimalIn(fields[1], 1, MaxFrameSide) : std::nullopt;
        if (!width || !height) {
            reason = "size_mm: expected width,height, whole numbers from 1 to " +
                     std::to_string(MaxFrameSide);
            return false;
        }
        section.Window.Width = *width;
        section.Window.Height = *height;
        section.HasSize = true;
        return true;
    }
    if (name == "background_color") {
        for (size_t i = 0; i < 3; ++i) {
            const auto level = fields.size() == 3 ? DecimalIn(fields[i], 0, 255) : std::nullopt;
            if (!level) {
                reason = "BACKGROUND_COLOR: expected red,green,blue, whole numbers from 0 to 255";
                return false;
            }
            section.Window.Background[i] = static_cast<uint8_t>(*level);
        }
        return true;
    }
    if (name == "visible") {
        if (value != "0" && value != "1") {
            reason = "visible: expected 0 or 1";
            return false;
        }
        section.Visible = value == "1";
        return true;
    }
    if (name == "background") {
        if (!PlainName(value)) {
            reason = "background: expected the name of a picture in the Panel folder";
            return false;
        }
        section.Window.PictureFile = value;
        section.Window.PictureLine = line;
        return true;
    }
    if (name.size() > 5 && name.compare(0, 5, "gauge") == 0 && AllDigits(name.substr(5)))
        return ParseGaugeValue(key, value, line, state, reason);
    // Read and checked, but the bench places windows side by side and names none.
    if (name == "position" && !DecimalIn(value, 0, 8)) {
        reason = "position: expected a whole number from 0 to 8";
        return false;
    }
    if (name == "window_pos" &&
        (fields.size() != 2 || !FiniteReal(fields[0]) || !FiniteReal(fields[1]))) {
        reason = "window_pos: expected x,y, two numbers";
        return false;
    }
    if (name == "ident" && value.empty()) {
        reason = "ident: expected a number or a name";
        return false;
    }
    NoteUnused(state, key, line);
    return true;
}

// "[Window00]" (any case, any number of digits).
bool IsWindowSection(const std::string& name) {
    return name.size() > 6 && LowerCase(name.substr(0, 6)) == "window" && AllDigits(name.substr(6));
}

bool ParseSection(const std::string& text, int line, ParseState& state, std::string& reason) {
    if (text.back() != ']') {
        reason = "a section line must end with ']'";
        return false;
    }
    const std::string name = Trim(text.substr(1, text.size() - 2));
    if (name.empty()) {
        reason = "the section has no name";
        return false;
    }
    const auto [seen, fresh] = state.SectionLines.emplace(LowerCase(name), line);
    if (!fresh) {
        reason =
            "[" + name + "] appears twice (first on line " + std::to_string(seen->second) + ")";
        return false;
    }
    state.SectionName = name;
    state.Current = -1;
    if (!IsWindowSection(name)) {
        NoteUnused(state, "", line);
        return true;
    }
    state.Current = static_cast<int>(state.Windows.size());
    state.Windows.emplace_back();
    state.Windows.back().Window.Name = name;
    state.Windows.back().Window.Line = line;
    return true;
}

bool ParseLine(const std::string& raw, int line, ParseState& state, std::string& reason) {
    const std::string text = Trim(WithoutComment(raw));
    if (text.empty())
        return true;
    if (text[0] == '[')
        return ParseSection(text, line, state, reason);
    const size_t equals = text.find('=');
    if (equals == std::string::npos) {
        reason = "expected [Section], key=value or a comment";
        return false;
    }
    const std::string key = Trim(text.substr(0, equals));
    if (key.empty()) {
        reason = "a key is missing before '='";
        return false;
    }
    if (state.SectionName.empty()) {
        reason = "key '" + key + "' comes before any [section]";
        return false;
    }
    if (state.Current < 0)
        return true; // a section the bench reads past, listed once already
    return ParseWindowKey(key, Trim(text.substr(equals + 1)), line, state, reason);
}

// The gauges' places, checked against their window's size now that every key has been read.
bool CheckWindow(const WindowSection& section, int& line, std::string& reason) {
    const PanelWindow& window = section.Window;
    if (!section.HasSize) {
        line = window.Line;
        reason = "[" + window.Name + "] gives no size_mm=width,height";
        return false;
    }
    const std::string size = std::to_string(window.Width) + " x " + std::to_string(window.Height);
    for (const PanelGauge& gauge : section.Gauges) {
        line = gauge.Line;
        const std::string place = std::to_string(gauge.X) + "," + std::to_string(gauge.Y);
        if (gauge.X < 0 || gauge.Y < 0 || gauge.X >= window.Width || gauge.Y >= window.Height) {
            reason = gauge.Key + " at " + place + " lies outside its window [" + window.Name +
                     "], " + size;
            return false;
        }
        if (gauge.X + gauge.Width > window.Width || gauge.Y + gauge.Height > window.Height) {
            reason = gauge.Key + " at " + place + ", " + std::to_string(gauge.Width) +
                     (gauge.Height > 0 ? " x " + std::to_string(gauge.Height) : " wide") +
                     ", reaches outside its window [" + window.Name + "], " + size;
            return false;
        }
    }
    return true;
}

// The shown windows side by side, left to right, and their gauges in frame pixels.
bool LayOut(const ParseState& state, PanelDescription& panel, int& line, std::string& reason) {
    const bool anyVisible = std::any_of(state.Windows.begin(), state.Windows.end(),
                                        [](const WindowSection& s) { return s.Visible; });
    int left = 0;
    for (const WindowSection& section : state.Windows) {
        if (!CheckWindow(section, line, reason))
            return false;
        if (anyVisible && !section.Visible)
            continue;
        if (left + section.Window.Width > MaxFrameSide) {
            line = section.Window.Line;
            reason = "[" + section.Window.Name + "] would reach beyond the largest frame, " +
                     std::to_string(MaxFrameSide) + " pixels wide, beside the windows before it";
            return false;
        }
        PanelWindow window = section.Window;
        window.X = left;
        for (PanelGauge gauge : section.Gauges) {
            gauge.X += left;
            gauge.Window = static_cast<int>(panel.Windows.size());
            panel.Gauges.push_back(gauge);
        }
        panel.Windows.push_back(window);
        left += window.Width;
        panel.Height = std::max(panel.Height, window.Height);
    }
    panel.Width = left;
    return true;
}

} // namespace

bool ParsePanel(const std::string& text, const std::string& source, PanelDescription& panel,
                std::string& error) {
    ParseState state;
    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        std::string reason;
        if (!ParseLine(raw, number, state, reason)) {
            error = source + ":" + std::to_string(number) + ": " + Shown(reason);
            return false;
        }
    }
    PanelDescription parsed;
    parsed.Source = source;
    int line = 0;
    std::string reason;
    if (!LayOut(state, parsed, line, reason)) {
        error = source + ":" + std::to_string(line) + ": " + reason;
        return false;
    }
    if (parsed.Gauges.empty()) {
        error = source + (state.GaugeCount == 0 ? ": the panel lists no gauge"
                                                : ": the shown windows list no gauge");
        return false;
    }
    parsed.Unused = std::move(state.Unused);
    panel = std::move(parsed);
    return true;
}

std::string DescribeUnusedKey(const std::string& source, const UnusedKey& unused) {
    const std::string where = source + ":" + std::to_string(unused.Line) + ": ";
    if (unused.Key.empty())
        return where + "section [" + Shown(unused.Section) + "] is not used by the bench";
    return where + Shown(unused.Key) + " in [" + Shown(unused.Section) +
           "] is not used by the bench";
}

} // namespace bench
