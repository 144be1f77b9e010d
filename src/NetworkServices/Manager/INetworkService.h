#pragma once
// One running network service of the manager: started once, stopped once, asked for its state
// text at any time and from any thread.

#include <string>

namespace NetworkServices {

class INetworkService {
 public:
  virtual ~INetworkService() = default;
  // False when the service refused to start (nothing runs then).
  virtual bool Start() = 0;
  // Ends every thread of the service; the manager calls it without holding its lock.
  virtual void Stop() = 0;
  virtual std::string GetStateText() const = 0;
  // A GGA sentence (without its line end) for the peer; never waits.
  virtual void ForwardGga(const std::string& sentence) = 0;
};

}  // namespace NetworkServices
