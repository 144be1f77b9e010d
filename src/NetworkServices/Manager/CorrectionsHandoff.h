#pragma once
// The stream between a network service and the device manager's router: what one side writes is
// held in a bounded buffer until the other side reads it. A write never waits, so a full board
// port never stalls the NTRIP client and a stalled caster never stalls the router's thread; when
// the reader falls behind, the oldest bytes are dropped and counted.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "Utils/Buffers/BoundedSynchBuffer.h"
#include "Utils/Streams/DataStreamType.h"
#include "Utils/Streams/IDataStream.h"

namespace NetworkServices {

class CorrectionsHandoff : public Util::IDataStream {
 public:
  static constexpr std::size_t kDefaultLimitBytes = 256u << 10;

  explicit CorrectionsHandoff(std::string name, std::size_t limitBytes = kDefaultLimitBytes);

  // Waits up to timeoutMs for bytes; 1 when some were delivered.
  int Read(std::vector<unsigned char>& out, int timeoutMs) override;
  int Write(const std::vector<unsigned char>& data) override;
  int GetType() override { return Util::DataStreamType::Buffer; }
  std::string GetName() override { return name_; }

  std::uint64_t GetDroppedBytes() const { return buffer_.GetDroppedBytes(); }

 private:
  const std::string name_;
  Util::BoundedSynchBuffer buffer_;
  std::mutex lock_;
  std::condition_variable arrived_;
  bool pending_ = false;
};

}  // namespace NetworkServices
