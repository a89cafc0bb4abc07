// Reading input files on POSIX systems: opened without waiting, checked to be regular, capped.
#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bench {

namespace {

class OpenFile {
  public:
    explicit OpenFile(int descriptor) : Descriptor(descriptor) {}
    ~OpenFile() {
        if (Descriptor >= 0)
            close(Descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Get() const { return Descriptor; }

  private:
    int Descriptor;
};

// Reads exactly `size` bytes; false on an error or when the file ends early.
bool ReadAll(int descriptor, uint8_t* target, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = read(descriptor, target + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

} // namespace

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                     std::string& error) {
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one.
    OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        error = errno == ENOENT ? "it does not exist"
                                : std::string("it cannot be opened (") + std::strerror(errno) + ")";
        return false;
    }
    struct stat info {};
    if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        return false;
    }
    if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > maxBytes) {
        error = "it is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    bytes.resize(static_cast<size_t>(info.st_size));
    if (!ReadAll(file.Get(), bytes.data(), bytes.size())) {
        error = "it cannot be read";
        return false;
    }
    return true;
}

} // namespace bench
