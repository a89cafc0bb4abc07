// Reading and checking controls files.
#include "controls_file.h"

#include "input_file.h"
#include "text_words.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>

namespace bench {

namespace {

std::vector<std::string> MakeKeyNames() {
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c)
        names.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) {
        names.emplace_back(1, c);
        names.push_back(std::string("KP_") + c);
    }
    for (const char* name :
         {"KP_Enter", "KP_Period", "Return", "Backspace", "Delete", "Insert", "Home", "End", "Left",
          "Right", "Up", "Down", "PageUp", "PageDown", "Space", "Tab"})
        names.emplace_back(name);
    for (int f = 2; f <= 12; ++f) {
        std::string name = "F"; // appended, not "F" + ...: GCC 12 warns wrongly on that
        name += std::to_string(f);
        names.push_back(name);
    }
    return names;
}

// Bytes that no text file holds: NUL and the other control characters but tab, CR and LF.
bool IsBinaryByte(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f;
}

bool ParseCoordinate(const std::string& word, int& value) {
    int64_t parsed = 0;
    if (!ParseInteger(word, parsed) || parsed < -100000 || parsed > 100000)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// One line's words into a control; false with `reason` set.
bool ParseControlLine(const std::vector<std::string>& words, Control& control,
                      std::string& reason) {
    if (words.size() < 3 || !ParseCoordinate(words[1], control.X) ||
        !ParseCoordinate(words[2], control.Y)) {
        reason = "expected: <control name> <x> <y> <key> ... (whole background pixels)";
        return false;
    }
    control.Name = words[0];
    for (size_t i = 3; i < words.size(); ++i) {
        const std::string key = CanonicalKeyName(words[i]);
        if (key.empty()) {
            reason = "unknown key name '" + words[i] +
                     "' (letters, digits, KP_0 to KP_9, KP_Enter, Return, Backspace, Delete, "
                     "Left, Right, Up, Down, PageUp, PageDown, ...)";
            return false;
        }
        control.Keys.push_back(key);
    }
    return true;
}

// A name or key given twice would make a press or a key stroke ambiguous.
bool CheckUnique(const ControlSet& set, const Control& control, std::string& reason) {
    if (set.Find(control.Name) != nullptr) {
        reason = "control '" + control.Name + "' is named twice (first on line " +
                 std::to_string(set.Find(control.Name)->Line) + ")";
        return false;
    }
    for (const std::string& key : control.Keys) {
        const Control* other = set.ForKey(key);
        if (other != nullptr || std::count(control.Keys.begin(), control.Keys.end(), key) > 1) {
            reason = "key " + key + " already presses " + (other ? other->Name : control.Name);
            return false;
        }
    }
    return true;
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

const Control* ControlSet::Find(const std::string& name) const {
    for (const Control& control : Controls)
        if (control.Name == name)
            return &control;
    return nullptr;
}

std::string ControlSet::Names() const {
    std::string names;
    for (const Control& control : Controls)
        names += (names.empty() ? "" : " ") + control.Name;
    return names;
}

const Control* ControlSet::ForKey(const std::string& key) const {
    for (const Control& control : Controls)
        if (std::find(control.Keys.begin(), control.Keys.end(), key) != control.Keys.end())
            return &control;
    return nullptr;
}

const std::vector<std::string>& KeyNames() {
    static const std::vector<std::string> names = MakeKeyNames();
    return names;
}

std::string CanonicalKeyName(const std::string& word) {
    const std::string wanted = LowerCase(word);
    for (const std::string& name : KeyNames())
        if (LowerCase(name) == wanted)
            return name;
    return {};
}

std::string ControlsPathFor(const std::string& modulePath) {
    return std::filesystem::path(modulePath).replace_extension(".controls").string();
}

bool ParseControls(const std::string& text, const std::string& source, ControlSet& controls,
                   std::string& error) {
    ControlSet parsed;
    parsed.Source = source;
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> words;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string reason;
        Control control;
        control.Line = number;
        const auto binary = std::find_if(line.begin(), line.end(), [](char c) {
            return IsBinaryByte(static_cast<unsigned char>(c));
        });
        if (binary != line.end())
            reason = "binary data: it is no text file";
        else if (!SplitWords(line, words))
            reason = "unclosed quote";
        else if (!words.empty() && ParseControlLine(words, control, reason) &&
                 CheckUnique(parsed, control, reason))
            parsed.Controls.push_back(std::move(control));
        if (!reason.empty()) {
            error = source + ":" + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    controls = std::move(parsed);
    return true;
}

bool LoadControlsBeside(const std::string& modulePath, std::shared_ptr<const ControlSet>& controls,
                        std::string& error) {
    controls.reset();
    const std::string path = ControlsPathFor(modulePath);
    std::error_code failed;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, failed)))
        return true;
    return LoadControlsFile(path, controls, error);
}

bool LoadControlsFile(const std::string& path, std::shared_ptr<const ControlSet>& controls,
                      std::string& error) {
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!ReadRegularFile(path, MaxControlsFileBytes, bytes, reason)) {
        error = "cannot read controls file " + path + ": " + reason;
        return false;
    }
    auto set = std::make_shared<ControlSet>();
    if (!ParseControls(std::string(bytes.begin(), bytes.end()), FileName(path), *set, error))
        return false;
    controls = std::move(set);
    return true;
}

bool CheckControlsInside(const ControlSet& controls, int width, int height, std::string& error) {
    for (const Control& control : controls.Controls) {
        if (control.X >= 0 && control.Y >= 0 && control.X < width && control.Y < height)
            continue;
        error = controls.Source + ":" + std::to_string(control.Line) + ": the point " +
                std::to_string(control.X) + ", " + std::to_string(control.Y) + " of " +
                control.Name + " lies outside the background picture (" + std::to_string(width) +
                " x " + std::to_string(height) + ")";
        return false;
    }
    return true;
}

} // namespace bench
