// A module that imports a function of Windows Vista (GetTickCount64): the import check must
// refuse it, naming the module, the DLL and the function.
#define _WIN32_WINNT 0x0600
#include <windows.h>

extern "C" __attribute__((dllexport)) unsigned long long ProbeTicks() {
    return GetTickCount64();
}
