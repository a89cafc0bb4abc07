// The mmio calls of the system's RIFF back end, written down as they pass to the system.
#include "riff_call_log.h"

#include "riff_io_win32.h"

namespace {

std::string log;

void Write(const std::string& word) {
    log += log.empty() ? word : " " + word;
}

// The word of a call, with its arguments where they are not the ones the reader must pass.
std::string Word(const char* name, bool usual, const std::string& arguments) {
    return usual ? std::string(name) : std::string(name) + "[" + arguments + "]";
}

HMMIO WINAPI Open(LPSTR path, LPMMIOINFO info, DWORD flags) {
    Write(Word("open", info == nullptr && flags == MMIO_ALLOCBUF, std::to_string(flags)));
    return SystemMmioCalls.Open(path, info, flags);
}

MMRESULT WINAPI Descend(HMMIO file, LPMMCKINFO chunk, const MMCKINFO* parent, UINT flags) {
    if (flags == MMIO_FINDCHUNK) {
        Write(Word(FindWord(chunk->ckid).c_str(), parent != nullptr, "no parent"));
    } else {
        Write(Word("descend", parent == nullptr && flags == 0, std::to_string(flags)));
    }
    return SystemMmioCalls.Descend(file, chunk, parent, flags);
}

LONG WINAPI Read(HMMIO file, HPSTR destination, LONG bytes) {
    Write("read(" + std::to_string(bytes) + ")");
    return SystemMmioCalls.Read(file, destination, bytes);
}

MMRESULT WINAPI Ascend(HMMIO file, LPMMCKINFO chunk, UINT flags) {
    Write(Word("ascend", flags == 0, std::to_string(flags)));
    return SystemMmioCalls.Ascend(file, chunk, flags);
}

LONG WINAPI Seek(HMMIO file, LONG offset, int origin) {
    Write(Word(("seek(" + std::to_string(offset) + ")").c_str(), origin == SEEK_SET,
               "from " + std::to_string(origin)));
    return SystemMmioCalls.Seek(file, offset, origin);
}

MMRESULT WINAPI GetInfo(HMMIO file, LPMMIOINFO info, UINT flags) {
    Write(Word("getinfo", flags == 0, std::to_string(flags)));
    return SystemMmioCalls.GetInfo(file, info, flags);
}

MMRESULT WINAPI Advance(HMMIO file, LPMMIOINFO info, UINT flags) {
    Write(Word("advance", flags == MMIO_READ, std::to_string(flags)));
    return SystemMmioCalls.Advance(file, info, flags);
}

MMRESULT WINAPI SetInfo(HMMIO file, const MMIOINFO* info, UINT flags) {
    Write(Word("setinfo", flags == 0, std::to_string(flags)));
    return SystemMmioCalls.SetInfo(file, info, flags);
}

MMRESULT WINAPI Close(HMMIO file, UINT flags) {
    Write(Word("close", flags == 0, std::to_string(flags)));
    return SystemMmioCalls.Close(file, flags);
}

const MmioCalls Recorder{Open, Descend, Read, Ascend, Seek, GetInfo, Advance, SetInfo, Close};

} // namespace

void RecordMmioCalls() {
    log.clear();
    SetMmioCalls(&Recorder);
}

std::string TakeMmioCalls() {
    SetMmioCalls(nullptr);
    return std::move(log);
}
