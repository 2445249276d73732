/*
 * Compares the kernel-reported user id of a local socket's peer with this process's real user id.
 */
#include "platform/local_socket.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

bool PeerIsThisUser(int socketFd) {
  struct ucred peer {};
  socklen_t size = sizeof peer;
  // An invalid descriptor or a failed query gives false.
  return socketFd >= 0 && ::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

uint32_t RealUser() { return static_cast<uint32_t>(::getuid()); }

}  // namespace platform
