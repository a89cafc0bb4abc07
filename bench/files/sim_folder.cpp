// Finding the simulator folder, an aircraft's panel, the panel's modules and its pictures.
#include "sim_folder.h"

#include "input_file.h"
#include "program_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace bench {

namespace {

namespace fs = std::filesystem;

// Background pictures are at most a frame's size, 4096 x 4096 at 8 bits, plus headers.
constexpr size_t MaxPictureFileBytes = size_t{17} << 20;

std::vector<std::string> SortedEntries(const std::string& folder, bool foldersOnly) {
    std::vector<std::string> names;
    std::error_code failed;
    for (fs::directory_iterator it(fs::path(folder), failed), end; !failed && it != end;
         it.increment(failed)) {
        std::error_code ignored;
        if (!foldersOnly || it->is_directory(ignored))
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Joined(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(fs::path(path), ignored);
}

// The list of aircraft folders for a message: "A, B" or "none".
std::string AircraftList(const std::string& aircraftFolder) {
    std::string list;
    for (const std::string& name : SortedEntries(aircraftFolder, true))
        list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none" : list;
}

// An aircraft is named by its folder alone: a name with a separator or "..", which would lead
// elsewhere, names none.
std::string AircraftFolderOf(const std::string& aircraftFolder, const std::string& name) {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\:") != std::string::npos)
        return {};
    return FindInAnyCase(aircraftFolder, name);
}

} // namespace

std::string FindInAnyCase(const std::string& folder, const std::string& name) {
    std::error_code ignored;
    if (fs::exists(fs::path(folder) / name, ignored))
        return Joined(folder, name);
    for (const std::string& entry : SortedEntries(folder, false))
        if (SameWordAnyCase(entry, name))
            return Joined(folder, entry);
    return {};
}

std::string DefaultSimulatorFolder() {
    const std::string program = ExecutableDirectory();
    const std::string above = Joined(program, "..");
    if (!FindInAnyCase(above, "Gauges").empty())
        return above;
    const std::string installed = Joined(program, "../lib/veldra");
    if (IsFolder(installed))
        return installed;
    return ".";
}

bool FindAircraftPanel(const std::string& simFolder, const std::string& name, std::string& path,
                       std::string& error) {
    const std::string aircraftFolder = FindInAnyCase(simFolder, "Aircraft");
    if (aircraftFolder.empty() || !IsFolder(aircraftFolder)) {
        error = "no aircraft '" + name + "': " + simFolder + " has no Aircraft folder";
        return false;
    }
    const std::string aircraft = AircraftFolderOf(aircraftFolder, name);
    if (aircraft.empty() || !IsFolder(aircraft)) {
        error = "no aircraft '" + name + "' in " + aircraftFolder +
                " (there: " + AircraftList(aircraftFolder) + ")";
        return false;
    }
    const std::string panelFolder = FindInAnyCase(aircraft, "Panel");
    path = panelFolder.empty() ? std::string() : FindInAnyCase(panelFolder, "panel.cfg");
    if (path.empty()) {
        error = "aircraft '" + name + "' has no Panel/panel.cfg in " + aircraft;
        return false;
    }
    return true;
}

bool ResolvePanelModules(const std::string& simFolder, PanelDescription& panel,
                         std::string& error) {
    const std::string gauges = FindInAnyCase(simFolder, "Gauges");
    for (PanelGauge& gauge : panel.Gauges) {
        const std::string file = gauge.Module + ModuleSuffix;
        const std::string where = panel.Source + ":" + std::to_string(gauge.Line) + ": ";
        if (gauges.empty()) {
            error =
                where + "no module " + gauge.Module + ": " + simFolder + " has no Gauges folder";
            return false;
        }
        gauge.ModulePath = FindInAnyCase(gauges, file);
        if (gauge.ModulePath.empty()) {
            error = where + "no module " + gauge.Module + ": " + file + " is not in " + gauges +
                    " (in any case)";
            return false;
        }
    }
    return true;
}

bool LoadWindowPictures(const std::string& panelFolder, PanelDescription& panel,
                        std::string& error) {
    for (PanelWindow& window : panel.Windows) {
        if (window.PictureFile.empty())
            continue;
        const std::string where = panel.Source + ":" + std::to_string(window.PictureLine) + ": ";
        const std::string path = FindInAnyCase(panelFolder, window.PictureFile);
        if (path.empty()) {
            error = where + "background " + window.PictureFile + " is not in " + panelFolder +
                    " (in any case)";
            return false;
        }
        std::vector<uint8_t> bytes;
        std::string reason;
        if (!ReadRegularFile(path, MaxPictureFileBytes, bytes, reason)) {
            error = where + path + ": " + reason;
            return false;
        }
        auto picture = std::make_shared<Bitmap8>();
        const BmpDecoding decoded = DecodeBmp(bytes.data(), bytes.size(), *picture);
        if (!decoded) {
            error = where + path + " is no 8-bit BMP picture: " + decoded.Refusal;
            return false;
        }
        window.Picture = std::move(picture);
    }
    return true;
}

bool ReadPanelConfig(const std::string& path, const std::string& source,
                     const std::string& simFolder, PanelDescription& panel, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text, error)) {
        error = "cannot read panel file " + source + ": " + error;
        return false;
    }
    return ParsePanel(text, source, panel, error) && ResolvePanelModules(simFolder, panel, error) &&
           LoadWindowPictures(FolderOf(path), panel, error);
}

} // namespace bench
