#pragma once
// The lockable port the port manager keeps for every named endpoint of the device. It owns one
// PortConnection and serialises every operation on it with one re-entrant lock; it remembers the
// port's current address and a pending configuration that takes effect at the next Open().
// Wrapped in Util::DataStream<BasicPort> it becomes a byte stream.

#include "Utils/Ports/PortAddress.h"
#include "Utils/Ports/PortConnection.h"
#include "Utils/Streams/IByteReader.h"
#include "Utils/Streams/IByteWriter.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class BasicPort : public IByteReader, public IByteWriter {
 public:
  static constexpr int kReadBufferSize = 10240;
  static constexpr int kReadGapMs = 50;
  static constexpr int kFailurePauseMs = 100;

  BasicPort();
  ~BasicPort() override;
  BasicPort(const BasicPort&) = delete;
  BasicPort& operator=(const BasicPort&) = delete;

  // Empties `out`, then reads at most 10240 bytes within timeoutMs (gap 50 ms). 1 when bytes
  // arrived. A closed or failing port pauses 100 ms before it answers 0, so pollers do not spin.
  int Read(std::vector<unsigned char>& out, int timeoutMs) override;
  // Hands an open socket to the endpoint object (a kind-7 port of the TCP server).
  virtual void AttachHandle(int handle);
  // Parses and opens the text; the parsed address is not stored. For a serial address whose
  // rate differs from the connection's, the result is that of setting the rate.
  virtual int Open(const std::wstring& addressText);
  // Opens with the pending configuration (which then becomes the current address) or the
  // current address; 0 when the configuration names another port or there is no address.
  virtual int Open();
  virtual void Close();
  // The state after the last operation, answered at once even while a read holds the port.
  virtual int IsOpen();

  // 1 exactly when every byte was written (so 1 for 0 bytes on an open port); 0 on a closed port.
  int Write(const void* data, int length) override;
  // An empty block gives 0 and writes nothing.
  int Write(const std::vector<unsigned char>& data) override;

  // Names the port once (the port manager calls it right after creating the port); no lock.
  void SetAddress(const std::wstring& name);
  // Stores a copy as the pending configuration; 0.
  int SetConfiguration(const Communication::PortAddress& configuration);
  // The connection, for its finer operations; no lock: the caller serialises.
  Communication::PortConnection* GetPort() { return connection_.get(); }
  // Copies of the addresses (empty names when none is set).
  Communication::PortAddress GetCurrentAddress();
  bool HasPendingConfiguration();

 private:
  std::recursive_mutex lock_;
  std::unique_ptr<Communication::PortConnection> connection_;
  std::unique_ptr<Communication::PortAddress> pending_;
  std::unique_ptr<Communication::PortAddress> current_;
};
