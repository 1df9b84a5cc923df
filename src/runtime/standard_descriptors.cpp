#include "runtime/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/fatal.h"

namespace morva {

void open_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free descriptor, which is fd: the lower ones
    // are open by now.
    if (::open("/dev/null", O_RDWR) >= 0) continue;
    char what[160];
    std::snprintf(what, sizeof what, "descriptor %d is closed and /dev/null cannot be opened: %s",
                  fd, std::strerror(errno));
    fatal_stop("MORVA", what);
  }
}

}  // namespace morva
