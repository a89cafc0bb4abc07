// Module loading on Windows: LoadLibrary, exported symbols, and numbered BITMAP resources.
#include "module_loader.h"

#include "byte_order.h"
#include "module_image.h"

#include <windows.h>

#include <cstring>

namespace bench {

namespace {

constexpr size_t FileHeaderSize = 14;

// A BITMAP resource holds a BMP without its file header; the header is rebuilt in front of it.
bool WithFileHeader(const uint8_t* dib, size_t size, std::vector<uint8_t>& bmpFile) {
    if (size < 40)
        return false;
    const uint32_t infoSize = ReadLittle32(dib);
    const uint32_t bitsPerPixel = ReadLittle16(dib + 14);
    uint32_t colours = ReadLittle32(dib + 32);
    if (colours == 0 && bitsPerPixel <= 8)
        colours = 1u << bitsPerPixel;
    if (infoSize < 40 || infoSize > size || colours > 256)
        return false;
    bmpFile.assign(FileHeaderSize, 0);
    bmpFile[0] = 'B';
    bmpFile[1] = 'M';
    StoreLittle32(bmpFile.data() + 2, static_cast<uint32_t>(FileHeaderSize + size));
    StoreLittle32(bmpFile.data() + 10,
                  static_cast<uint32_t>(FileHeaderSize + infoSize + 4 * colours));
    bmpFile.insert(bmpFile.end(), dib, dib + size);
    return true;
}

class Win32Module final : public ModuleLibrary {
  public:
    explicit Win32Module(HMODULE handle) : Handle(handle) {}
    ~Win32Module() override { FreeLibrary(Handle); }
    Win32Module(const Win32Module&) = delete;
    Win32Module& operator=(const Win32Module&) = delete;

    void* Symbol(const char* name) override {
        return reinterpret_cast<void*>(GetProcAddress(Handle, name));
    }

    bool Picture(int32_t number, std::vector<uint8_t>& bmpFile) override {
        if (number <= 0 || number > 0xFFFF)
            return false;
        HRSRC found = FindResourceA(Handle, MAKEINTRESOURCEA(number), MAKEINTRESOURCEA(2));
        if (found == nullptr)
            return false;
        HGLOBAL loaded = LoadResource(Handle, found);
        const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
        if (bytes == nullptr)
            return false;
        return WithFileHeader(static_cast<const uint8_t*>(bytes), SizeofResource(Handle, found),
                              bmpFile);
    }

  private:
    HMODULE Handle;
};

} // namespace

std::unique_ptr<ModuleLibrary> OpenModuleLibrary(const std::string& path, std::string& error) {
    if (!CheckModuleFile(path, CheckPeImage, error))
        return nullptr;
    // No message box from the system when the file is not a loadable module.
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE handle = LoadLibraryA(path.c_str());
    SetErrorMode(previous);
    if (handle == nullptr) {
        error = path + " is not a gauge module (it cannot be loaded as a shared library)";
        return nullptr;
    }
    return std::make_unique<Win32Module>(handle);
}

} // namespace bench
