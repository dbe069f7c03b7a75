/*
 * Unless forced offline, walks a fresh interface list on each call and stops at the first match; a
 * failed listing counts as offline.
 */
#include "platform/DeviceQueries.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace plat {

bool InterfaceNetwork::connected() const {
  if (forcedOffline_) return false;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool online = false;
  for (ifaddrs* a = list; a && !online; a = a->ifa_next) {
    // An entry may carry no address; reading its family would then dereference null.
    if (!a->ifa_addr) continue;
    const unsigned flags = a->ifa_flags;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
    const int family = a->ifa_addr->sa_family;
    online = family == AF_INET || family == AF_INET6;
  }
  ::freeifaddrs(list);
  return online;
}

}  // namespace plat
