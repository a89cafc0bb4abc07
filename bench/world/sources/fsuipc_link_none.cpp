// Where there is no Windows, there is no FSUIPC.
#include "fsuipc_link.h"

std::string FsuipcPlatformProblem() {
    return "FSUIPC is a Windows interface: run insnav.exe on the simulator's PC (or beside "
           "WideClient), or use --source flightgear";
}

std::unique_ptr<FsuipcLink> ConnectFsuipc(std::string& error) {
    error = FsuipcPlatformProblem();
    return nullptr;
}
