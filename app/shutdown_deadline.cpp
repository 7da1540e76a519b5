#include "app/shutdown_deadline.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace zelk {

void EndProcessAfter(std::chrono::milliseconds deadline, int exitCode)
{
    // Detached: a normal exit ends it with the process. _Exit runs no exit
    // handlers, which could wait for the very threads that hang.
    std::thread([deadline, exitCode] {
        std::this_thread::sleep_for(deadline);
        std::fputs("zelk: the shutdown did not finish in time; the program ends without it\n", stderr);
        std::_Exit(exitCode);
    }).detach();
}

}  // namespace zelk
