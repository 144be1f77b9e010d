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
  virtual void OnRequestReceived(KP4TestClient* client, const std::string& text) = 0;
  // Handling of that request is over: the text is empty after an answer, and holds the request
  // when it was left unanswered (a test data file that cannot be opened).
  virtual void OnRequestCompleted(KP4TestClient* client, const std::string& text) = 0;
  virtual void OnConnected(KP4TestClient* client) = 0;
  virtual void OnDisconnected(KP4TestClient* client) = 0;
};

}  // namespace NetworkClients
}  // namespace Diagnostics
