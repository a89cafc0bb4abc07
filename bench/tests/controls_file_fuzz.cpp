// Fuzz target of controls files: any text is parsed into controls or refused with one line; a
// refusal leaves the caller's set as it was. Parsed controls have unique names and keys, every
// key a canonical key name, and the bench's look-ups find each of them again.
#include "controls_file.h"
#include "fuzz_checks.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* Target = "controls_file_fuzz";
constexpr const char* Source = "fuzz.controls";

void Check(bool condition, const char* what) {
    bench_fuzz::Check(condition, Target, what);
}

void CheckControls(const bench::ControlSet& set) {
    Check(set.Source == Source, "a set without its source");
    for (const bench::Control& control : set.Controls) {
        Check(set.Find(control.Name) == &control, "a name that does not find its control");
        Check(control.X >= -100000 && control.X <= 100000 && control.Y >= -100000 &&
                  control.Y <= 100000,
              "a point out of range");
        for (const std::string& key : control.Keys) {
            Check(bench::CanonicalKeyName(key) == key, "a key name that is not canonical");
            Check(set.ForKey(key) == &control, "a key that does not find its control");
        }
    }
    // The picture check either passes or names one control on one line.
    std::string error;
    if (!bench::CheckControlsInside(set, 64, 48, error))
        bench_fuzz::CheckErrorLine(error, Source, Target);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > bench::MaxControlsFileBytes)
        return 0; // the bench reads no larger file
    const std::string text(reinterpret_cast<const char*>(data), size);
    bench::ControlSet set;
    set.Source = "before"; // a refusal must leave it so
    std::string error;
    if (bench::ParseControls(text, Source, set, error)) {
        CheckControls(set);
    } else {
        bench_fuzz::CheckErrorLine(error, Source, Target);
        Check(set.Source == "before" && set.Controls.empty(), "a refusal changed the set");
    }
    return 0;
}
