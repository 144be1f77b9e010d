#include "ReceiverServices/Firmware/XModemProtocol.h"

#include <boost/crc.hpp>

#include <chrono>
#include <cstring>
#include <numeric>

namespace Firmware {

namespace {
constexpr std::uint8_t kSoh = 0x01;
constexpr std::uint8_t kEot = 0x04;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kCan = 0x18;
constexpr std::uint8_t kCrcStart = 0x43;
}  // namespace

std::uint16_t XModemProtocol::Crc16(const std::uint8_t* bytes, std::size_t size) {
  boost::crc_optimal<16, 0x1021, 0, 0, false, false> crc;
  crc.process_bytes(bytes, size);
  return crc.checksum();
}

bool XModemProtocol::TxStartTransfer(IFirmwareLine& line) {
  // The start reports under the packet step's name: the field logs have always read so.
  Report("XModemProtocol::TxSetNextBuffer - Started.");
  std::unique_lock<std::mutex> lock(mutex_);
  if (active_) {
    lock.unlock();
    Report("XModemProtocol::TxSetNextBuffer - Finished - Synch event is not null.");
    return false;
  }
  active_ = true;
  state_ = INITIAL;
  signalled_ = false;
  // The CRC mode is left as it is: only a "C" turns it on, and nothing but a new object turns it
  // off, so one object used for a second upload keeps the mode of the first.
  cancelled_ = false;
  ended_ = false;
  failed_ = false;
  stopping_ = false;
  blockNumber_ = 1;
  line_ = &line;
  packet_.clear();
  lock.unlock();
  Report("XModemProtocol::TxSetNextBuffer - Sucessfully finished.");
  return true;
}

int XModemProtocol::OnReceived(const std::uint8_t* bytes, int count) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!active_ || ended_ || count <= 0) return 0;
  // The receiver answers each packet with one byte and then waits: a read's first byte is its
  // answer, and the rest of the chunk is the transfer's too unless that byte ended it.
  if (state_ != INITIAL && state_ != WAITNEXT) return count;
  const std::uint8_t byte = bytes[0];
  if (byte == kNak || byte == kCrcStart) {
    if (state_ == WAITNEXT) {
      state_ = SETSAME;
    } else {
      if (byte == kCrcStart) crcMode_ = true;
      state_ = NEXT;
    }
  } else if (byte == kAck) {
    if (state_ == WAITNEXT) ended_ = packet_.size() == 1 && packet_[0] == kEot;
    state_ = NEXT;
  } else if (byte == kCan) {
    state_ = END;
    cancelled_ = true;
    ended_ = true;
  } else {
    return count;
  }
  signalled_ = true;
  changed_.notify_all();
  return ended_ ? 1 : count;
}

bool XModemProtocol::HasTransferEnded() {
  std::lock_guard<std::mutex> lock(mutex_);
  return ended_;
}

void XModemProtocol::StopTransfer() {
  stopping_ = true;
  std::lock_guard<std::mutex> lock(mutex_);
  changed_.notify_all();
}

bool XModemProtocol::WritePacket() {
  return line_ != nullptr && line_->Write(packet_.data(), static_cast<int>(packet_.size()), 0) == static_cast<int>(packet_.size());
}

bool XModemProtocol::AwaitNext(int timeoutMs, const char* step) {
  const std::string prefix = std::string("XModemProtocol::") + step + " - Finished - ";
  std::unique_lock<std::mutex> lock(mutex_);
  const auto fail = [&](const char* why) {
    lock.unlock();
    Report(prefix + why);
    return false;
  };
  for (int attempt = 1;; ++attempt) {
    if (state_ == SETSAME) {
      state_ = WAITNEXT;
      signalled_ = false;
      lock.unlock();
      const bool written = WritePacket();
      lock.lock();
      if (!written) return fail("Unable to write to com port (state == SETSAME).");
    }
    if (state_ == INITIAL || state_ == WAITNEXT) {
      const bool answered = changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return signalled_ || stopping_; });
      if (stopping_) return fail("Have not received the synch event signal (m_State == INITIAL || m_State == WAITNEXT).");
      if (!answered && state_ == WAITNEXT) state_ = SETSAME;
      signalled_ = false;
    }
    if (state_ == END) return fail("Wrong state (m_State == WAITNEXT).");
    if (state_ == NEXT) return true;
    if (attempt >= kMaxAttempts) return fail("Rertry count exceded (m_State == SETSAME).");
  }
}

bool XModemProtocol::TxSetNextBuffer(const std::uint8_t* block, int timeoutMs) {
  Report("XModemProtocol::TxSetNextBuffer - Started.");
  if (line_ == nullptr) return false;
  if (!AwaitNext(timeoutMs, "TxSetNextBuffer")) {
    std::lock_guard<std::mutex> lock(mutex_);
    failed_ = true;
    return false;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  packet_.assign(3 + kBlockSize, 0);
  packet_[0] = kSoh;
  packet_[1] = blockNumber_;
  packet_[2] = static_cast<std::uint8_t>(255 - blockNumber_);
  std::memcpy(packet_.data() + 3, block, kBlockSize);
  if (crcMode_) {
    const std::uint16_t crc = Crc16(block, kBlockSize);
    packet_.push_back(static_cast<std::uint8_t>(crc >> 8));
    packet_.push_back(static_cast<std::uint8_t>(crc & 0xFF));
  } else {
    packet_.push_back(std::accumulate(block, block + kBlockSize, std::uint8_t{0}, [](std::uint8_t a, std::uint8_t b) {
      return static_cast<std::uint8_t>(a + b);
    }));
  }
  ++blockNumber_;
  state_ = WAITNEXT;
  signalled_ = false;
  // A packet that did not get out draws no answer: its wait runs out and it is sent again.
  WritePacket();
  lock.unlock();
  Report("XModemProtocol::TxSetNextBuffer - Sucessully finished.");
  return true;
}

bool XModemProtocol::TxFinishTransfer(int timeoutMs) {
  Report("XModemProtocol::TxFinishTransfer - Started.");
  if (line_ == nullptr) {
    Report("XModemProtocol::TxFinishTransfer - Finished - m_hPortHandle is NULL.");
    return false;
  }
  bool failed = false;
  bool cancelled = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    failed = failed_;
    cancelled = state_ == END;
  }
  bool ok = false;
  if (failed) {
    // The packet that used up its attempts is not sent again: the receiver is told the end once
    // (a receiver that cancelled has ended already).
    const std::uint8_t eot = kEot;
    if (!cancelled) line_->Write(&eot, 1, 0);
  } else {
    // The last packet must be acknowledged (resent when it is not) before the end is announced;
    // with no packet at all this is the wait for the receiver's start.
    ok = AwaitNext(timeoutMs, "TxFinishTransfer");
  }
  if (ok) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      packet_.assign(1, kEot);
      state_ = SETSAME;
    }
    ok = AwaitNext(timeoutMs, "TxFinishTransfer");
  }
  bool acknowledged = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    acknowledged = ok && state_ == NEXT;
    state_ = END;
    active_ = false;
    line_ = nullptr;
  }
  if (acknowledged) Report("XModemProtocol::TxFinishTransfer - Sucessully finished.");
  return acknowledged;
}

}  // namespace Firmware
