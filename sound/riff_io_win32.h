// The multimedia file I/O calls of the Windows RIFF back end, in a table that tests can wrap to
// see every call the WAV reader makes.
#pragma once

#include <windows.h>

#include <mmsystem.h>

struct MmioCalls {
    decltype(&mmioOpenA) Open;
    decltype(&mmioDescend) Descend;
    decltype(&mmioRead) Read;
    decltype(&mmioAscend) Ascend;
    decltype(&mmioSeek) Seek;
    decltype(&mmioGetInfo) GetInfo;
    decltype(&mmioAdvance) Advance;
    decltype(&mmioSetInfo) SetInfo;
    decltype(&mmioClose) Close;
};

// The system's own calls.
extern const MmioCalls SystemMmioCalls;

// The calls the back end makes from now on; null restores the system's.
void SetMmioCalls(const MmioCalls* calls);
