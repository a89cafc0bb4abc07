// The simulator-like folder the bench stands in: Gauges/, Sound/ and Aircraft/*/Panel/panel.cfg,
// every name found in any case, as on Windows.
#pragma once

#include "panel_file.h"

#include <string>

namespace bench {

// Module files carry this suffix in every build (natively they are ELF files named so).
inline constexpr const char* ModuleSuffix = ".gau";
// The aircraft whose panel the bench shows when given none.
inline constexpr const char* DefaultAircraft = "VELDRA_Demo";

// The entry of `folder` named `name` in any case: the exact name if it is there, else the first
// in sorted order. Empty when there is none.
std::string FindInAnyCase(const std::string& folder, const std::string& name);

// The simulator folder when none is given: the folder above the program's folder if that holds
// a Gauges folder (the build tree, an unpacked package), else ../lib/veldra from the program's
// folder if that exists (an installed package), else the current folder.
std::string DefaultSimulatorFolder();

// The panel.cfg of aircraft `name` under the simulator folder's Aircraft folder. On failure
// `error` names the aircraft that are there.
bool FindAircraftPanel(const std::string& simFolder, const std::string& name, std::string& path,
                       std::string& error);

// Sets each gauge's module path from its module name: <Module>.gau in the simulator folder's
// Gauges folder. On failure `error` is "<source>:<line>: <reason>".
bool ResolvePanelModules(const std::string& simFolder, PanelDescription& panel, std::string& error);

// Reads each window's background picture, an 8-bit BMP file in `panelFolder`.
bool LoadWindowPictures(const std::string& panelFolder, PanelDescription& panel,
                        std::string& error);

// Reads the panel.cfg at `path` (named `source` in messages), finds its modules under the
// simulator folder and reads its windows' pictures from its own folder: the whole panel the
// bench loads. On failure `error` is one line naming the file.
bool ReadPanelConfig(const std::string& path, const std::string& source,
                     const std::string& simFolder, PanelDescription& panel, std::string& error);

} // namespace bench
