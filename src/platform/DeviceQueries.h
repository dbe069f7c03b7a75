#pragma once
// What the device is and whether it is online.
#include "platform/Interfaces.h"

namespace plat {

// Every desktop build answers as the desktop system; --os android makes it answer Android.
class FixedSystem final : public SystemInfo {
 public:
  explicit FixedSystem(OsKind kind) : kind_(kind) {}
  OsKind os() const override { return kind_; }

 private:
  OsKind kind_;
};

// Online when some interface other than loopback is up, running and has an
// IPv4 or IPv6 address. --offline forces "not connected".
class InterfaceNetwork final : public Network {
 public:
  explicit InterfaceNetwork(bool forcedOffline) : forcedOffline_(forcedOffline) {}
  bool connected() const override;

 private:
  bool forcedOffline_;
};

}  // namespace plat
