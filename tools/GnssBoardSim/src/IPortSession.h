#pragma once
// A protocol that takes a board port over from the command language for a while: the block
// download after "get" does, and so do the boot loader and the XMODEM board. While a
// session is active every byte the port receives goes to it and epochs pause on that port.

#include <cstdint>
#include <string>

namespace GnssSim {

class IPortSession {
 public:
  virtual ~IPortSession() = default;
  virtual void OnInput(const std::string& bytes, std::int64_t nowMs) = 0;
  virtual void Tick(std::int64_t nowMs) = 0;
  virtual bool IsActive() const = 0;
  // What the transcript says when the session has ended ("download complete", ...).
  virtual std::string Outcome() const = 0;
  // True for the board's own state (its boot loader), which stays when a socket client leaves;
  // a transfer for one client (a download) ends with it.
  virtual bool OutlivesClient() const { return false; }
};

}  // namespace GnssSim
