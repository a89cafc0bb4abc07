// The RIFF back ends of Windows: multimedia file I/O (mmio*) by default, and our own reader with
// its test for a regular file. The mmio back end makes exactly one mmio call per operation and
// allocates nothing: the file's handle is the HMMIO, the buffer record lives in the caller's
// buffer state.
#include "riff_io_win32.h"

#include "riff_io_portable.h"

#include <cstring>

extern const RiffIoOps MmioRiffIo;

const MmioCalls SystemMmioCalls{mmioOpenA,   mmioDescend, mmioRead,    mmioAscend, mmioSeek,
                                mmioGetInfo, mmioAdvance, mmioSetInfo, mmioClose};

namespace {

const MmioCalls* mmio = &SystemMmioCalls;
int32_t openFiles = 0;

static_assert(sizeof(MMIOINFO) <= sizeof(RiffBufferState::Service));

HMMIO AsMmio(const RiffFile* file) {
    return static_cast<HMMIO>(file->Handle);
}

MMCKINFO ToMmio(const RiffChunk& chunk) {
    MMCKINFO info{};
    info.ckid = chunk.Id;
    info.cksize = chunk.Size;
    info.fccType = chunk.FormType;
    info.dwDataOffset = chunk.DataOffset;
    info.dwFlags = chunk.Flags;
    return info;
}

void FromMmio(const MMCKINFO& info, RiffChunk* chunk) {
    chunk->Id = info.ckid;
    chunk->Size = info.cksize;
    chunk->FormType = info.fccType;
    chunk->DataOffset = info.dwDataOffset;
    chunk->Flags = info.dwFlags;
}

// The file's size from its directory entry, which bounds what a chunk can claim; -1 when the
// path names no plain file (mmioOpen then decides).
int64_t SizeOnDisk(const char* path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return -1;
    }
    return int64_t(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

bool Open(const char* path, RiffFile* file) {
    file->Handle = nullptr;
    if (!path || !*path) {
        return false;
    }
    const int64_t size = SizeOnDisk(path);
    const HMMIO handle = mmio->Open(const_cast<char*>(path), nullptr, MMIO_ALLOCBUF);
    if (!handle) {
        return false;
    }
    *file = {&MmioRiffIo, handle, size};
    ++openFiles;
    return true;
}

int32_t Descend(RiffFile* file, RiffChunk* chunk) {
    MMCKINFO info = ToMmio(*chunk);
    const int32_t code = mmio->Descend(AsMmio(file), &info, nullptr, 0);
    FromMmio(info, chunk);
    return code;
}

int32_t FindChunk(RiffFile* file, RiffChunk* chunk, const RiffChunk* parent) {
    MMCKINFO info = ToMmio(*chunk);
    MMCKINFO parentInfo = parent ? ToMmio(*parent) : MMCKINFO{};
    const int32_t code =
        mmio->Descend(AsMmio(file), &info, parent ? &parentInfo : nullptr, MMIO_FINDCHUNK);
    FromMmio(info, chunk);
    return code;
}

int32_t Read(RiffFile* file, void* destination, int32_t bytes) {
    return mmio->Read(AsMmio(file), static_cast<HPSTR>(destination), bytes);
}

int32_t Ascend(RiffFile* file, const RiffChunk* chunk) {
    MMCKINFO info = ToMmio(*chunk);
    return mmio->Ascend(AsMmio(file), &info, 0);
}

int32_t Seek(RiffFile* file, int32_t offset) {
    return mmio->Seek(AsMmio(file), offset, SEEK_SET);
}

// The MMIOINFO kept in the caller's buffer state, copied in and out around each call.
MMIOINFO LoadInfo(const RiffBufferState& state) {
    MMIOINFO info;
    std::memcpy(&info, state.Service, sizeof info);
    info.pchNext = reinterpret_cast<HPSTR>(state.Next);
    return info;
}

void StoreInfo(const MMIOINFO& info, RiffBufferState* state) {
    std::memcpy(state->Service, &info, sizeof info);
    state->Next = reinterpret_cast<uint8_t*>(info.pchNext);
    state->EndRead = reinterpret_cast<uint8_t*>(info.pchEndRead);
}

int32_t GetInfo(RiffFile* file, RiffBufferState* state) {
    MMIOINFO info{};
    const int32_t code = mmio->GetInfo(AsMmio(file), &info, 0);
    StoreInfo(info, state);
    return code;
}

int32_t Advance(RiffFile* file, RiffBufferState* state) {
    MMIOINFO info = LoadInfo(*state);
    const int32_t code = mmio->Advance(AsMmio(file), &info, MMIO_READ);
    StoreInfo(info, state);
    return code;
}

int32_t SetInfo(RiffFile* file, RiffBufferState* state) {
    MMIOINFO info = LoadInfo(*state);
    return mmio->SetInfo(AsMmio(file), &info, 0);
}

void Close(RiffFile* file) {
    mmio->Close(AsMmio(file), 0);
    file->Handle = nullptr;
    --openFiles;
}

int32_t OpenFiles() {
    return openFiles;
}

} // namespace

void SetMmioCalls(const MmioCalls* calls) {
    mmio = calls ? calls : &SystemMmioCalls;
}

const RiffIoOps MmioRiffIo{
    .Name = "mmio",
    .Open = Open,
    .Descend = Descend,
    .FindChunk = FindChunk,
    .Read = Read,
    .Ascend = Ascend,
    .Seek = Seek,
    .GetInfo = GetInfo,
    .Advance = Advance,
    .SetInfo = SetInfo,
    .Close = Close,
    .OpenFiles = OpenFiles,
};

bool IsRegularFile(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

const RiffIoOps* const* RiffIoBackends() {
    static const RiffIoOps* const backends[] = {&MmioRiffIo, &PortableRiffIo, nullptr};
    return backends;
}
