// FSUIPC's inter-process link: FindWindowEx for the server, RegisterWindowMessage, a paging-file
// mapping named "FsasmLib:IPC:<process>:<count>" passed as a global atom in wParam, and
// SendMessageTimeout.
#include "fsuipc_link.h"

#include "fsuipc_records.h"

#include <windows.h>

#include <cstdio>

namespace {

constexpr UINT ExchangeTimeoutMs = 2000;

class Win32FsuipcLink : public FsuipcLink {
  public:
    ~Win32FsuipcLink() override {
        if (View != nullptr)
            UnmapViewOfFile(View);
        if (Mapping != nullptr)
            CloseHandle(Mapping);
        if (Atom != 0)
            GlobalDeleteAtom(Atom);
    }

    bool Open(std::string& error) {
        Server = FindWindowExA(nullptr, nullptr, IpcServerWindowClass, nullptr);
        if (Server == nullptr)
            Server = FindWindowExA(nullptr, nullptr, IpcWideClientWindowClass, nullptr);
        if (Server == nullptr) {
            error = "no FSUIPC found: start the simulator with FSUIPC (or WideClient) first";
            return false;
        }
        Message = RegisterWindowMessageA(IpcMessageName);
        static unsigned connection = 0;
        char name[64];
        std::snprintf(name, sizeof name, "%s:%lX:%X", IpcMessageName,
                      static_cast<unsigned long>(GetCurrentProcessId()), ++connection);
        Atom = GlobalAddAtomA(name);
        Mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                     static_cast<DWORD>(IpcBlockBytes), name);
        const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
        if (Message == 0 || Atom == 0 || Mapping == nullptr || existed) {
            error = "cannot set up the FSUIPC request block (Windows error " +
                    std::to_string(GetLastError()) + ")";
            return false;
        }
        View = MapViewOfFile(Mapping, FILE_MAP_WRITE, 0, 0, 0);
        if (View == nullptr) {
            error = "cannot map the FSUIPC request block";
            return false;
        }
        return true;
    }

    std::span<uint8_t> Block() override { return {static_cast<uint8_t*>(View), IpcBlockBytes}; }

    LinkResult Exchange() override {
        if (!IsWindow(Server))
            return LinkResult::Gone;
        DWORD_PTR answer = 0;
        const LRESULT sent =
            SendMessageTimeoutA(Server, Message, Atom, 0, SMTO_BLOCK, ExchangeTimeoutMs, &answer);
        if (sent == 0)
            return IsWindow(Server) ? LinkResult::Refused : LinkResult::Gone;
        return answer == static_cast<DWORD_PTR>(IpcMessageSuccess) ? LinkResult::Served
                                                                   : LinkResult::Refused;
    }

  private:
    HWND Server = nullptr;
    UINT Message = 0;
    ATOM Atom = 0;
    HANDLE Mapping = nullptr;
    void* View = nullptr;
};

} // namespace

std::string FsuipcPlatformProblem() {
    return "";
}

std::unique_ptr<FsuipcLink> ConnectFsuipc(std::string& error) {
    auto link = std::make_unique<Win32FsuipcLink>();
    if (!link->Open(error))
        return nullptr;
    return link;
}
