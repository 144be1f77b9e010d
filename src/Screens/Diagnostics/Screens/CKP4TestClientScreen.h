#pragma once
// Screen 81 "Test Client": the test server's address and port, and the button that starts or
// stops the network test client. The caption follows the client's connection, which outlives
// the screen: "Stop Test Client" while connected, "Start Test Client" otherwise.
//
// The client tells its connection changes on its worker; the screen posts the caption change to
// the GUI thread through a weak handle, so a change posted just before the screen closed finds
// the handle empty and is skipped.

#include <memory>

#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"
#include "Utils/NetworkClients/IKP4TestClientEventSubscriber.h"

namespace Diagnostics {

namespace NetworkClients {
class KP4TestClientService;
}

class CKP4TestClientScreen : public CKP4LocalTestScreenBase, public NetworkClients::IKP4TestClientEventSubscriber {
 public:
  static constexpr int kScreenId = 81;

  explicit CKP4TestClientScreen(const ScreenCreateArgs& args);
  ~CKP4TestClientScreen() override;

  void CreateContent(CKP4BaseScreenDtoPtr dto) override;
  void OnStartStop();

  void OnRequestReceived(NetworkClients::KP4TestClient*, const std::string&) override {}
  void OnRequestCompleted(NetworkClients::KP4TestClient*, const std::string&) override {}
  void OnConnected(NetworkClients::KP4TestClient* client) override;
  void OnDisconnected(NetworkClients::KP4TestClient* client) override;

  // The service the screen drives (the program's own unless a test gives one).
  static void SetService(NetworkClients::KP4TestClientService* service);

 private:
  void PostCaption(bool connected);
  void ShowCaption(bool connected);

  NetworkClients::KP4TestClientService& service_;
  std::shared_ptr<CKP4TestClientScreen*> self_;
};

}  // namespace Diagnostics
