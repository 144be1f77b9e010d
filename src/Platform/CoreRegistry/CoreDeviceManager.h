#pragma once
// What the core registry asks of the device manager: its devices made at start-up, the
// receiver's streams stopped and its restart blocked before the device goes off, the receiver
// disconnected with or without the command exchange, and everything closed at the end. The
// program's device manager is adapted to it; a registry without one skips these steps.

#include <memory>

class CoreEventHub;

class ICoreDeviceManager {
 public:
  virtual ~ICoreDeviceManager() = default;
  // State changes of the devices go to the hub until Close.
  virtual void SetEventHub(CoreEventHub* hub) = 0;
  // Creates the devices (power board, device object, audio, receiver).
  virtual void Init() = 0;
  virtual void BlockReceiverStartWork() = 0;
  virtual void StopReceiverDataStreams() = 0;
  // With negotiation the board is told to stop its output first.
  virtual void DisconnectReceiver(bool negotiate) = 0;
  // Closes every device in reverse order and joins their threads; no event reaches the hub after.
  virtual void Close() = 0;
};
