// A module's bitmaps read through the bench's module loader, the way the host finds them.
#include "module_bitmaps.h"

#include "module_loader.h"

#include <cstdint>
#include <vector>

bool LoadModuleBitmap(const std::string& path, int number, Bitmap8& picture) {
    std::string error;
    const std::unique_ptr<bench::ModuleLibrary> module = bench::OpenModuleLibrary(path, error);
    std::vector<uint8_t> bmpFile;
    if (module == nullptr || !module->Picture(number, bmpFile))
        return false;
    return static_cast<bool>(DecodeBmp(bmpFile.data(), bmpFile.size(), picture));
}
