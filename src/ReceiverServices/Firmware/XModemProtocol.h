#pragma once
// The sending side of XMODEM: 128-byte packets with a CRC-16 or a one-byte sum, chosen by the
// receiver's start character ("C" or NAK). One thread writes packets and waits for the answer;
// the thread that reads the line hands every chunk to OnReceived, which moves the state and
// wakes the writer.

#include "ReceiverServices/Firmware/FirmwareArchive.h"
#include "ReceiverServices/Firmware/FirmwareLine.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Firmware {

class XModemProtocol {
 public:
  enum TransferState { INITIAL = 4, NEXT = 5, SETSAME = 6, WAITNEXT = 7, END = 8 };
  static constexpr int kBlockSize = 128;
  static constexpr int kMaxAttempts = 10;

  virtual ~XModemProtocol() = default;

  // Starts a transfer on the line; false while one is running.
  bool TxStartTransfer(IFirmwareLine& line);
  // Sends the next 128 bytes once the previous packet (or the start character) was answered.
  bool TxSetNextBuffer(const std::uint8_t* block, int timeoutMs);
  // Waits for the acknowledgement of the last packet, then sends EOT until it is acknowledged.
  bool TxFinishTransfer(int timeoutMs);
  // Every chunk the reading thread got from the line, judged by its first byte. Returns how
  // many bytes the transfer took: what follows the acknowledgement of the end (or a cancel) is
  // no longer the transfer's and stays the caller's, as does everything outside a transfer.
  int OnReceived(const std::uint8_t* bytes, int count);
  // The receiver acknowledged the end or cancelled: nothing more on the line is the transfer's.
  bool HasTransferEnded();
  // Wakes a waiting writer for good (the owner is stopping).
  void StopTransfer();

  // Where the steps of a transfer are reported; nothing when unset. Called from the writing
  // thread only.
  void SetProtocolLog(LogSink log) { protocolLog_ = std::move(log); }

  bool IsCrcMode() const { return crcMode_; }
  bool WasCancelled() const { return cancelled_; }

  static std::uint16_t Crc16(const std::uint8_t* bytes, std::size_t size);

 private:
  // Waits until the current packet (or the start) is answered; resends on NAK or time-out.
  // `step` names the caller in what is logged when the wait fails.
  bool AwaitNext(int timeoutMs, const char* step);
  void Report(const std::string& text) const {
    if (protocolLog_) protocolLog_(text);
  }
  bool WritePacket();

  std::mutex mutex_;
  std::condition_variable changed_;
  int state_ = END;
  bool signalled_ = false;
  bool active_ = false;
  bool crcMode_ = false;
  bool cancelled_ = false;
  bool ended_ = false;
  // A packet ran out of attempts (or could not be written): the end does not try it again.
  bool failed_ = false;
  std::atomic<bool> stopping_{false};
  std::uint8_t blockNumber_ = 1;
  IFirmwareLine* line_ = nullptr;
  std::vector<std::uint8_t> packet_;
  LogSink protocolLog_;
};

}  // namespace Firmware
