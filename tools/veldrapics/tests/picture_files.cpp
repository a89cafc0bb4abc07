// Test helpers: loading the committed pictures, pixel colours, temporary folders.
#include "picture_files.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <map>
#include <unistd.h>

namespace {

// Returns the first .bmp whose name starts with "<number>-". The dash keeps 1 from matching
// "12-…". Directory order is unspecified, and the result is empty if nothing is found.
std::filesystem::path FindCommittedFile(int number) {
    const std::string prefix = std::to_string(number) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(VELDRA_PICTURES_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.path().extension() == ".bmp")
            return entry.path();
    }
    return {};
}

// A missing or undecodable file is a non-fatal failure, and the result is a default Bitmap8.
Bitmap8 Load(int number) {
    const std::filesystem::path path = FindCommittedFile(number);
    std::vector<uint8_t> bytes;
    Bitmap8 picture;
    if (path.empty() || !ReadFile(path.string(), bytes) ||
        !DecodeBmp(bytes.data(), bytes.size(), picture))
        ADD_FAILURE() << "no readable picture " << number << " in " << VELDRA_PICTURES_DIR;
    return picture;
}

} // namespace

const Bitmap8& Committed(int number) {
    // Each number is loaded once per process. References stay valid because std::map never moves
    // its elements on insert. A failed load is cached too, so it is reported once.
    static std::map<int, Bitmap8> loaded;
    auto found = loaded.find(number);
    if (found == loaded.end())
        found = loaded.emplace(number, Load(number)).first;
    return found->second;
}

Rgb ColourAt(const Bitmap8& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height)
        return {-1, -1, -1}; // outside: matches no colour a test asks for
    const PaletteColour colour = picture.Palette[picture.At(x, y)];
    return {colour.Red, colour.Green, colour.Blue};
}

bool IsGreen(Rgb colour) {
    // For example, (40, 200, 80) counts as green: 200 is at least 150, above 100, and above 120.
    return colour.Green >= 150 && colour.Green > colour.Red + 60 && colour.Green > colour.Blue + 40;
}

TempFolder::TempFolder(const std::string& name)
    : Folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Uses the error_code overload, so a failed clean-up cannot throw from the destructor.
    std::filesystem::remove_all(Folder, ignored);
}
