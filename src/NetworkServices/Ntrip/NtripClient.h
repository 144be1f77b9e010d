#pragma once
// The NTRIP client: connects to a caster, asks for a mount point (or the source table), and
// passes the corrections bytes to a destination in the order received, reconnecting with a
// back-off until stopped. It asks in NTRIP 1.0 and changes to 2.0 for the rest of its life when
// an HTTP/1.1 caster refuses the 1.0 request for another reason than login or mount point.
#include "NetworkServices/Ntrip/NtripSettings.h"
#include "NetworkServices/Ntrip/NtripWorker.h"
#include "NetworkServices/Ntrip/SourceTable.h"
#include "Utils/Streams/IDataDestination.h"

#include <memory>
#include <string>

namespace Ntrip {

class NtripClient : public NtripWorker {
 public:
  // The destination outlives the client; no clock means real time.
  NtripClient(NtripSettings settings, Util::IDataDestination& destination,
              std::shared_ptr<Util::IWaitClock> clock = nullptr);
  ~NtripClient() override;

  // Writes the sentence and CR LF on an open stream and keeps it for the next connection (which
  // sends it right after the request, or as "Ntrip-GGA" in 2.0). False for a sentence with
  // control bytes, without "$" or over 256 bytes.
  bool SendGga(const std::string& sentence);
  // The last source table read (after a source-table request).
  SourceTable GetSourceTable() const;
  int GetVersionInUse() const;

  // The session with the settings, the last sentence and the table read; owned by the run too.
  class Session;

 private:
  explicit NtripClient(std::shared_ptr<Session> session);

  std::shared_ptr<Session> session_;
};

}  // namespace Ntrip
