// veldrapics: draws every VELDRA bitmap into a folder.
#include "command_line.h"
#include "pictures.h"

#include <filesystem>
#include <iostream>

namespace {

int Run(int argc, char** argv) {
    CLI::App app{"Draws the VELDRA unit's bitmaps as 8-bit palette BMP files.", "veldrapics"};
    std::string outputFolder;
    app.add_option("folder", outputFolder, "where the BMP files and pictures.cmake go")->required();
    if (const auto code = ParseCommandLine(app, argc, argv))
        return *code;

    std::error_code ignored;
    std::filesystem::create_directories(outputFolder, ignored);
    std::string error;
    if (!WritePictureFiles(outputFolder, MakeVeldraPictures(), error)) {
        std::cerr << "veldrapics: " << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("veldrapics", Run, argc, argv);
}
