// Reading input files on Windows: disk files only, checked for size before they are read.
#include "input_file.h"

#include <windows.h>

#include <algorithm>

namespace bench {

namespace {

class OpenFile {
  public:
    explicit OpenFile(HANDLE handle) : Handle(handle) {}
    ~OpenFile() {
        if (Handle != INVALID_HANDLE_VALUE)
            CloseHandle(Handle);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    HANDLE Get() const { return Handle; }

  private:
    HANDLE Handle;
};

bool ReadAll(HANDLE handle, uint8_t* target, size_t size) {
    size_t done = 0;
    while (done < size) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 20));
        DWORD got = 0;
        if (!::ReadFile(handle, target + done, chunk, &got, nullptr) || got == 0)
            return false;
        done += got;
    }
    return true;
}

} // namespace

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                     std::string& error) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = "it is not a regular file";
        return false;
    }
    OpenFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        error = GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND
                    ? "it does not exist"
                    : "it cannot be opened";
        return false;
    }
    LARGE_INTEGER size{};
    if (GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.Get(), &size)) {
        error = "it is not a regular file";
        return false;
    }
    if (size.QuadPart < 0 || static_cast<uint64_t>(size.QuadPart) > maxBytes) {
        error = "it is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    bytes.resize(static_cast<size_t>(size.QuadPart));
    if (!ReadAll(file.Get(), bytes.data(), bytes.size())) {
        error = "it cannot be read";
        return false;
    }
    return true;
}

} // namespace bench
