#pragma once
// The NTRIP server: feeds a caster's mount point with what a source gives (the base's
// corrections), in NTRIP 1.0 only: its settings hold a password but no user name, which 2.0
// needs. Same states and reconnect as the client.
#include "NetworkServices/Ntrip/NtripSettings.h"
#include "NetworkServices/Ntrip/NtripWorker.h"
#include "Utils/Streams/IDataSource.h"

namespace Ntrip {

class NtripServer : public NtripWorker {
 public:
  static constexpr int kReadSliceMs = 50;

  // The source outlives the server; the user name of the settings is not used.
  NtripServer(NtripSettings settings, Util::IDataSource& source,
              std::shared_ptr<Util::IWaitClock> clock = nullptr);
  ~NtripServer() override;

  // The session with the settings; owned by the run too.
  class Session;
};

}  // namespace Ntrip
