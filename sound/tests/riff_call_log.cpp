// A RIFF back end that writes down each operation and passes it on to the one it stands in front
// of.
#include "riff_call_log.h"

#include "riff_io.h"

namespace {

std::string log;
const RiffIoOps* inner = nullptr;
extern const RiffIoOps Recorder;

void Write(const std::string& word) {
    log += log.empty() ? word : " " + word;
}

bool Open(const char* path, RiffFile* file) {
    Write("open");
    if (!inner->Open(path, file)) {
        return false;
    }
    file->Ops = &Recorder;
    return true;
}

int32_t Descend(RiffFile* file, RiffChunk* chunk) {
    Write("descend");
    return inner->Descend(file, chunk);
}

int32_t FindChunk(RiffFile* file, RiffChunk* chunk, const RiffChunk* parent) {
    Write(FindWord(chunk->Id));
    return inner->FindChunk(file, chunk, parent);
}

int32_t Read(RiffFile* file, void* destination, int32_t bytes) {
    Write("read(" + std::to_string(bytes) + ")");
    return inner->Read(file, destination, bytes);
}

int32_t Ascend(RiffFile* file, const RiffChunk* chunk) {
    Write("ascend");
    return inner->Ascend(file, chunk);
}

int32_t Seek(RiffFile* file, int32_t offset) {
    Write("seek(" + std::to_string(offset) + ")");
    return inner->Seek(file, offset);
}

int32_t GetInfo(RiffFile* file, RiffBufferState* state) {
    Write("getinfo");
    return inner->GetInfo(file, state);
}

int32_t Advance(RiffFile* file, RiffBufferState* state) {
    Write("advance");
    return inner->Advance(file, state);
}

int32_t SetInfo(RiffFile* file, RiffBufferState* state) {
    Write("setinfo");
    return inner->SetInfo(file, state);
}

void Close(RiffFile* file) {
    Write("close");
    inner->Close(file);
}

int32_t OpenFiles() {
    return inner->OpenFiles();
}

const RiffIoOps Recorder{
    .Name = "recorder",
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

} // namespace

void RecordRiffCalls() {
    log.clear();
    inner = CurrentRiffIo();
    SetRiffIo(&Recorder);
}

std::string TakeRiffCalls() {
    SetRiffIo(inner);
    return std::move(log);
}

std::string FindWord(unsigned long id) {
    std::string name;
    for (int shift = 0; shift < 32; shift += 8) {
        name += static_cast<char>((id >> shift) & 0xFF);
    }
    name.erase(name.find_last_not_of(' ') + 1);
    return "find(" + name + ")";
}
