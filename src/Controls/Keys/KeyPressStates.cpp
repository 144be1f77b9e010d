/*
 * Hands hardware keys to the current screen and swaps the host's state object on press and
 * release. The first key-down installs a state that notes the time, later key-downs are compared
 * with that time, and the key-up installs the waiting state again.
 */
#include "Controls/Keys/KeyPressStates.h"

int WaitingForKeyPressState::OnKeyDown(int key) {
  IKeyScreen* screen = host_.GetCurrentKeyScreen();
  const int result = screen ? screen->OnKeyDown(key) : 0;
  // The swap follows the screen's answer, so a throwing screen leaves the host waiting. The host
  // may drop its last reference to this object here, so no member is used afterwards.
  host_.SetKeyPressState(std::make_shared<KeyWasPressedState>(host_));
  return result;
}

KeyWasPressedState::KeyWasPressedState(IKeyPressHost& host)
    : KeyPressStateBase(host), startMs_(host.GetKeyClock().NowMs()) {}

int KeyWasPressedState::OnKeyDown(int key) {
  IKeyScreen* screen = host_.GetCurrentKeyScreen();
  if (!screen) return 0;
  const float held = static_cast<float>(host_.GetKeyClock().NowMs() - startMs_) / 1000.0f;
  // Strictly more than the limit: at exactly 2000 ms the repeat is still a plain key-down.
  if (held > kLongPressSeconds && screen->OnKeyLongPress(key) != 0) return 1;
  return screen->OnKeyDown(key);
}

int KeyWasPressedState::OnKeyUp(int key) {
  IKeyScreen* screen = host_.GetCurrentKeyScreen();
  const int result = screen ? screen->OnKeyUp(key) : 0;
  host_.SetKeyPressState(std::make_shared<WaitingForKeyPressState>(host_));
  return result;
}
