// clickgen OUTPUT.wav: writes the click sound that the INS unit plays on every control.
#include "click_wave.h"
#include "command_line.h"

#include <cstdio>
#include <string>

namespace {

int Run(int argc, char** argv) {
    CLI::App app{"Writes the click that the VELDRA unit plays on every control: 30 ms of "
                 "16-bit mono PCM at 22050 Hz.\n"
                 "The simulator reads it from Sound\\TORV_Click1.wav in its own folder.",
                 "clickgen"};
    std::string outputPath;
    app.add_option("OUTPUT", outputPath, "the WAV file to write (replaced if it exists)")
        ->required();
    if (const auto code = ParseCommandLine(app, argc, argv))
        return *code;

    const std::vector<uint8_t> file = EncodePcm16Wave(MakeClickSamples(), ClickSampleRate);
    FILE* out = std::fopen(outputPath.c_str(), "wb");
    if (!out) {
        std::fprintf(stderr, "clickgen: cannot create %s\n", outputPath.c_str());
        return 1;
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "clickgen: cannot write %s\n", outputPath.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("clickgen", Run, argc, argv);
}
