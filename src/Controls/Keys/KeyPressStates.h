#pragma once
// The key-press machine: hardware keys reach the current screen through it. Repeated key-downs
// of a held key are ordinary repeats for the first 2 seconds and offered as long presses after
// that; the machine has no timer of its own (no repeats, no long press). The host (the main
// window) holds the current state and the clock; a state replaces itself through the host.

#include <memory>

#include "GuiKit/Timers/IKitClock.h"

// The key handlers of the current screen; each answers non-zero when it handled the key.
class IKeyScreen {
 public:
  virtual int OnKeyDown(int key) = 0;
  virtual int OnKeyUp(int key) = 0;
  virtual int OnKeyLongPress(int key) = 0;

 protected:
  ~IKeyScreen() = default;
};

class KeyPressStateBase;

class IKeyPressHost {
 public:
  virtual void SetKeyPressState(std::shared_ptr<KeyPressStateBase> state) = 0;
  // Null while there is no current screen (keys are then answered "not handled").
  virtual IKeyScreen* GetCurrentKeyScreen() = 0;
  virtual const IKitClock& GetKeyClock() const = 0;

 protected:
  ~IKeyPressHost() = default;
};

class KeyPressStateBase {
 public:
  explicit KeyPressStateBase(IKeyPressHost& host) : host_(host) {}
  virtual ~KeyPressStateBase() = default;
  virtual int OnKeyDown(int key) = 0;
  virtual int OnKeyUp(int key) = 0;

 protected:
  IKeyPressHost& host_;
};

class WaitingForKeyPressState : public KeyPressStateBase {
 public:
  using KeyPressStateBase::KeyPressStateBase;
  // The screen's key-down, then the key-was-pressed state (its stopwatch starts now).
  int OnKeyDown(int key) override;
  // A release without a press: handled, the screen never sees it.
  int OnKeyUp(int key) override { return 1; }
};

class KeyWasPressedState : public KeyPressStateBase {
 public:
  static constexpr float kLongPressSeconds = 2.0f;

  explicit KeyWasPressedState(IKeyPressHost& host);
  // After 2 seconds a repeat is offered as a long press first; declined, it is a key-down.
  int OnKeyDown(int key) override;
  // The screen's key-up, then waiting again.
  int OnKeyUp(int key) override;

 private:
  int64_t startMs_;
};
