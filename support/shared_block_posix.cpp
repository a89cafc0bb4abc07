// Named shared blocks over POSIX shared memory ("/" + name, mode 0600), held until exit.
//
// A block lives while some process holds it, as a Windows file mapping lives while a handle is
// open. Every opener keeps its descriptor for the rest of its life with a shared flock on it;
// the kernel drops the lock when the process ends, however it ends. An opener that gets an
// exclusive lock knows that no live process holds the block, so whatever is in it was left by the
// dead: it clears the block before it takes its shared lock.
//
// The tables below are plain arrays with static storage and no destructors: a host may kill its
// gauges (and unmap their views) during static destruction, after any destructor would have run.
#include "shared_block.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// A descriptor this process keeps, with its shared lock, so that the block outlives its views.
struct Hold {
    bool InUse;
    int Descriptor;
    char Name[256];
};

// A view and its length, which munmap needs.
struct View {
    void* Address;
    size_t Length;
};

constexpr int MaxHolds = 32;
constexpr int MaxViews = 64;
Hold Holds[MaxHolds];
View Views[MaxViews];
pthread_mutex_t TableLock = PTHREAD_MUTEX_INITIALIZER;

// A lock that another opener holds only while it clears; waiting for it is bounded, so that a
// process that keeps the exclusive lock forever cannot hang the gauge.
constexpr int LockAttempts = 2000;
constexpr useconds_t LockRetryMicroseconds = 1000;

class TableGuard {
  public:
    TableGuard() { pthread_mutex_lock(&TableLock); }
    ~TableGuard() { pthread_mutex_unlock(&TableLock); }
    TableGuard(const TableGuard&) = delete;
    TableGuard& operator=(const TableGuard&) = delete;
};

Hold* FindHold(const char* name) {
    for (Hold& hold : Holds)
        if (hold.InUse && std::strcmp(hold.Name, name) == 0)
            return &hold;
    return nullptr;
}

// Names too long for the table, or a full table, still work: the descriptor is then kept
// without an entry (the hold is the same, only a later open of the name makes another one).
void Remember(const char* name, int descriptor) {
    if (std::strlen(name) >= sizeof(Hold::Name))
        return;
    for (Hold& hold : Holds) {
        if (!hold.InUse) {
            hold.InUse = true;
            hold.Descriptor = descriptor;
            std::strcpy(hold.Name, name);
            return;
        }
    }
}

// Takes the shared lock; the first holder clears what dead holders left. Truncating to nothing
// drops every byte; the caller then sizes the block afresh.
bool TakeSharedLock(int fd) {
    for (int attempt = 0; attempt < LockAttempts; ++attempt) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (ftruncate(fd, 0) != 0) {
                flock(fd, LOCK_UN);
                return false;
            }
            // Turning the lock into a shared one may let another opener in between; it then
            // clears the same still unused block again, which does no harm.
            if (flock(fd, LOCK_SH | LOCK_NB) == 0)
                return true;
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            return false; // no locks here at all
        } else if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
            return true;
        }
        usleep(LockRetryMicroseconds);
    }
    return false;
}

int OpenAndHold(const char* name) {
    const int fd = shm_open(("/" + std::string(name)).c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0)
        return -1;
    if (!TakeSharedLock(fd)) {
        close(fd);
        return -1;
    }
    Remember(name, fd);
    return fd;
}

// A block too short for `size` is grown (ftruncate fills the new bytes with zeros and never
// shrinks what another party made larger). Returns the size reached, or -1.
off_t EnsureSize(int fd, uint32_t size) {
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return -1;
    if (info.st_size >= static_cast<off_t>(size))
        return info.st_size;
    if (ftruncate(fd, size) != 0 || fstat(fd, &info) != 0)
        return -1;
    return info.st_size >= static_cast<off_t>(size) ? info.st_size : -1;
}

bool RememberView(void* address, size_t length) {
    for (View& view : Views) {
        if (view.Address == nullptr) {
            view = {address, length};
            return true;
        }
    }
    return false;
}

} // namespace

SharedBlockHandle CreateSharedBlock(uint32_t size, const char* name) {
    if (name == nullptr || size == 0)
        return {};
    TableGuard guard;
    const Hold* held = FindHold(name);
    const int fd = held != nullptr ? held->Descriptor : OpenAndHold(name);
    if (fd < 0)
        return {};
    const off_t actual = EnsureSize(fd, size);
    if (actual < 0)
        return {}; // the descriptor stays: the hold is what the process promised others
    return {fd, static_cast<uint32_t>(actual > UINT32_MAX ? UINT32_MAX : actual)};
}

void* MapSharedBlock(const SharedBlockHandle& handle) {
    if (handle.Value < 0 || handle.Size == 0)
        return nullptr;
    const int fd = static_cast<int>(handle.Value);
    void* view = mmap(nullptr, handle.Size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (view == MAP_FAILED)
        return nullptr;
    TableGuard guard;
    if (!RememberView(view, handle.Size)) {
        munmap(view, handle.Size);
        return nullptr;
    }
    return view;
}

void UnmapSharedBlock(void* view) {
    if (view == nullptr)
        return;
    TableGuard guard;
    for (View& mapped : Views) {
        if (mapped.Address == view) {
            munmap(mapped.Address, mapped.Length);
            mapped = {};
            return;
        }
    }
}

void RemoveSharedBlock(const char* name) {
    if (name == nullptr)
        return;
    TableGuard guard;
    if (Hold* held = FindHold(name)) {
        close(held->Descriptor);
        *held = {};
    }
    shm_unlink(("/" + std::string(name)).c_str());
}
