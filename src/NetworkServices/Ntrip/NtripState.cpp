#include "NetworkServices/Ntrip/NtripState.h"

namespace Ntrip {

const char* GetStateText(NtripState state) {
  switch (state) {
    case NtripState::Init:
      return "INIT";
    case NtripState::Connecting:
      return "CONNECTING";
    case NtripState::Connected:
      return "CONNECTED";
    case NtripState::InvalidLogin:
      return "INVALID LOGIN/PASSWORD";
    case NtripState::SocketFailed:
      return "SOCKET FAILED";
    case NtripState::ErrorTimeout:
      return "ERROR TIMEOUT";
    case NtripState::InvalidMountpoint:
      return "INVALID MOUNTPOINT";
    case NtripState::MountpointInUse:
      return "MOUNTPOINT ALREADY IN USE";
    case NtripState::CasterOverload:
      return "CASTER OVERLOAD";
    case NtripState::ErrorUnspecified:
      return "ERROR UNSPECIFIED";
  }
  return "ERROR UNSPECIFIED";
}

}  // namespace Ntrip
