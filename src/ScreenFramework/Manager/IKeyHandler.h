#pragma once
// The application key handler: every screen hands it the keys it does not take itself (Home,
// exit, the action-screen toggle, the two bottom-line commands, navigation). The screen manager
// owns the one instance and gives it to each screen it builds.

class CKP4BaseScreen;

class IKeyHandler {
 public:
  virtual ~IKeyHandler() = default;
  // True when the key was handled.
  virtual bool HandleKey(CKP4BaseScreen* screen, int key) = 0;
};
