#pragma once
// Receives the events of the network test client (the test-client screen implements it).

#include <string>

namespace Diagnostics {
namespace NetworkClients {

class KP4TestClient;

class IKP4TestClientEventSubscriber {
 public:
  virtual ~IKP4TestClientEventSubscriber() = default;
  // A request was received from the peer; the text holds what was received.
  virtual void OnRequest(KP4TestClient* client, const std::string& text) = 0;
  // The reply to that request has been sent (the text is empty).
  virtual void OnRequestAnswered(KP4TestClient* client, const std::string& text) = 0;
  virtual void OnConnected(KP4TestClient* client) = 0;
  virtual void OnDisconnected(KP4TestClient* client) = 0;
};

}  // namespace NetworkClients
}  // namespace Diagnostics
