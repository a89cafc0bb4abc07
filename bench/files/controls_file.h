// Controls files: a module's controls by name, each a point in its background picture and the
// keys that press it ("VELDRA.controls" beside "VELDRA.gau"). Read and checked here, without
// any window system, so that every build of the bench understands the same files.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bench {

struct Control {
    std::string Name;
    int X = 0; // background-picture pixel that a press clicks
    int Y = 0;
    std::vector<std::string> Keys; // canonical key names (KeyNames)
    int Line = 0;
};

struct ControlSet {
    std::string Source; // the file's name, for messages
    std::vector<Control> Controls;

    const Control* Find(const std::string& name) const;
    // Every control's name, separated by spaces, in file order.
    std::string Names() const;
    // The control that `key` (a canonical key name) presses, or null.
    const Control* ForKey(const std::string& key) const;
};

// Largest controls file the bench reads.
inline constexpr size_t MaxControlsFileBytes = 64 * 1024;

// The key names a controls file may use: letters A-Z, digits 0-9, KP_0 to KP_9, KP_Enter,
// KP_Period, Return, Backspace, Delete, Insert, Home, End, Left, Right, Up, Down, PageUp,
// PageDown, Space, Tab, F2 to F12. F1, Escape and the zoom keys are the window's own.
const std::vector<std::string>& KeyNames();
// The canonical spelling of a key name given in any case, or empty when there is no such key.
std::string CanonicalKeyName(const std::string& word);

// The controls file that belongs beside a module: its path with the extension ".controls".
std::string ControlsPathFor(const std::string& modulePath);

// Parses controls text. On failure sets `error` to "<source>:<line>: <reason>".
bool ParseControls(const std::string& text, const std::string& source, ControlSet& controls,
                   std::string& error);

// Reads the controls file at `path`; false with `error` set when it cannot be read or is bad.
bool LoadControlsFile(const std::string& path, std::shared_ptr<const ControlSet>& controls,
                      std::string& error);

// Reads the controls file beside `modulePath`. Without one, `controls` is left null and the
// result is true. A file that is there but unreadable or malformed gives false and `error`.
bool LoadControlsBeside(const std::string& modulePath, std::shared_ptr<const ControlSet>& controls,
                        std::string& error);

// Every point must lie in the background picture (width x height pixels).
bool CheckControlsInside(const ControlSet& controls, int width, int height, std::string& error);

} // namespace bench
