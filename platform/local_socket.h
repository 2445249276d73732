// Local (Unix domain) sockets: who is at the other end.
#pragma once

#include <cstdint>

namespace platform {

// True when the process at the other end of the connected local socket runs
// as this process's real user; false when it cannot be asked.
bool PeerIsThisUser(int socketFd);

// The real user id of this process, the one peers are compared with.
uint32_t RealUser();

}  // namespace platform
