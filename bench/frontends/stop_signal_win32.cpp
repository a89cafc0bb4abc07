// Stop requests on Windows: the console control handler runs on a thread of its own, so it sets
// the flag, waits out the grace time and ends the process if the bench is still running.
#include "stop_signal.h"

#include <windows.h>

#include <cstdio>

namespace bench {

namespace {

volatile LONG StopFlag = 0;

BOOL WINAPI OnConsoleControl(DWORD) {
    InterlockedExchange(&StopFlag, 1);
    Sleep(StopGraceMilliseconds);
    std::fputs("gaugebench: stopped\n", stderr);
    ExitProcess(1);
}

} // namespace

StopHandlers::StopHandlers() {
    InterlockedExchange(&StopFlag, 0);
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

StopHandlers::~StopHandlers() {
    SetConsoleCtrlHandler(OnConsoleControl, FALSE);
}

bool StopSignalled() {
    return InterlockedCompareExchange(&StopFlag, 0, 0) != 0;
}

} // namespace bench
