#pragma once
// The NTRIP client: connects to a caster, asks for a mount point (or the source table), and
// passes the corrections bytes to a destination in the order received, reconnecting with a
// back-off until stopped. It asks in NTRIP 1.0 and changes to 2.0 for the rest of its life when
// an HTTP/1.1 caster refuses the 1.0 request for another reason than login or mount point.
#include "NetworkServices/Ntrip/NtripSettings.h"
#include "NetworkServices/Ntrip/NtripWorker.h"
#include "NetworkServices/Ntrip/SourceTable.h"
#include "Utils/Streams/IDataDestination.h"

#include <mutex>
#include <string>

namespace Ntrip {

class NtripClient : public NtripWorker {
 public:
  // The destination outlives the client; no clock means real time.
  NtripClient(NtripSettings settings, Util::IDataDestination& destination,
              std::shared_ptr<WQRM::IWaitClock> clock = nullptr);
  ~NtripClient() override;

  // Writes the sentence and CR LF on an open stream and keeps it for the next connection (which
  // sends it right after the request, or as "Ntrip-GGA" in 2.0). False for a sentence with
  // control bytes, without "$" or over 256 bytes.
  bool SendGga(const std::string& sentence);
  // The last source table read (after a source-table request).
  SourceTable GetSourceTable() const;
  int GetVersionInUse() const;

 protected:
  NtripState RunSession(std::int64_t& connectedMs) override;
  bool ShouldReconnect(NtripState ended) const override;

 private:
  NtripState Ask(int version, std::int64_t& connectedMs, bool& askAgainIn2);
  NtripState ReadTable(std::string body, bool chunked);
  NtripState ReadStream(std::string body, bool chunked, std::int64_t& connectedMs);
  void Deliver(const std::string& bytes);

  const NtripSettings settings_;
  Util::IDataDestination& destination_;
  mutable std::mutex dataLock_;
  std::string lastGga_;
  bool streamOpen_ = false;
  bool tableDone_ = false;
  int version_;
  SourceTable table_;
};

}  // namespace Ntrip
