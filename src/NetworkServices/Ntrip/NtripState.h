#pragma once
// The states of an NTRIP connection, shared by the client and the server; the texts are the ones
// the status screens show.
namespace Ntrip {

enum class NtripState {
  Init,
  Connecting,
  Connected,
  InvalidLogin,
  SocketFailed,
  ErrorTimeout,
  InvalidMountpoint,
  MountpointInUse,
  CasterOverload,
  ErrorUnspecified,
};

const char* GetStateText(NtripState state);

}  // namespace Ntrip
