// Stop requests on POSIX systems: SIGINT and SIGTERM set the flag and arm a one-shot timer;
// SIGALRM ends the process if the bench has not ended by then.
#include "stop_signal.h"

#include <sys/time.h>
#include <unistd.h>

#include <csignal>

namespace bench {

namespace {

volatile std::sig_atomic_t StopFlag = 0;

struct sigaction PreviousInterrupt, PreviousTerminate, PreviousAlarm;

extern "C" void OnGraceOver(int) {
    static const char message[] = "gaugebench: stopped\n";
    const ssize_t ignored = write(STDERR_FILENO, message, sizeof message - 1);
    (void)ignored;
    _exit(1);
}

extern "C" void OnStopSignal(int) {
    StopFlag = 1;
    itimerval grace{};
    grace.it_value.tv_sec = StopGraceMilliseconds / 1000;
    grace.it_value.tv_usec = StopGraceMilliseconds % 1000 * 1000;
    setitimer(ITIMER_REAL, &grace, nullptr);
}

// No SA_RESTART: a blocking call returns with EINTR, so the caller sees the stop at once.
void Install(int number, void (*handler)(int), struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(number, &action, &previous);
}

} // namespace

StopHandlers::StopHandlers() {
    StopFlag = 0;
    Install(SIGALRM, OnGraceOver, PreviousAlarm);
    Install(SIGINT, OnStopSignal, PreviousInterrupt);
    Install(SIGTERM, OnStopSignal, PreviousTerminate);
}

StopHandlers::~StopHandlers() {
    sigaction(SIGINT, &PreviousInterrupt, nullptr);
    sigaction(SIGTERM, &PreviousTerminate, nullptr);
    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &PreviousAlarm, nullptr);
}

bool StopSignalled() {
    return StopFlag != 0;
}

} // namespace bench
