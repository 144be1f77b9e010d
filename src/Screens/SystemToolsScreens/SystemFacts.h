#pragma once
// What the system screens ask of the device when they are built: the controlling mode, the
// extended mode, the receiver's command port and identifier, the controller board's id. The
// program's device manager answers by default; tests install their own. GUI thread.

#include <functional>
#include <string>

namespace SystemToolsScreens {

struct SystemFacts {
  // 1: the controller drives the communication board itself; 2: through the receiver.
  std::function<int()> controllingMode;
  std::function<bool()> isExtendedModeOn;
  std::function<bool()> isReceiverConnected;
  // UTF-8 as the receiver reported "/par/rcv/id".
  std::function<std::string()> receiverId;
  // UTF-8; empty where the board reports none.
  std::function<std::string()> controllerSystemId;
  // 1 OrvanteYQ, 2 OrvanteJX, 4 OrvanteQX, ... (0 unknown).
  std::function<int()> deviceKind;
  // The separately held radio (UHF modem type 4) is linked to its remote radio.
  std::function<bool()> isRemoteRadioConnected;
  // The device manager sees the remote GNSS receiver connected.
  std::function<bool()> isRemoteReceiverConnected;
  // The automation host holds a remote controller (NetServer connected).
  std::function<bool()> isRemoteControlActive;
  // The communication board closed, its port address set and opened again.
  std::function<void(const std::wstring& address)> reconnectComBoard;
  // The UHF modem type selected, then the modem of that type let go and made again; in the program
  // this runs on the long-tasks thread and returns at once.
  std::function<void(int type)> recreateUhfModem;
  // The UHF modem of the type in use let go and made again, its port opened from the port
  // settings as they stand now; on the long-tasks thread as above.
  std::function<void()> reopenUhfModem;
  // The GNSS board is connected (the device manager's board state).
  std::function<bool()> isGnssBoardConnected;
  // The board's calibration modes switched; the board's reply code (1 accepted, 0 refused,
  // 2 no connection, 3 time-out, 4 wrong command).
  std::function<int(bool on)> setCompassCalibration;
  std::function<int(bool on)> setImuCalibration;
  // A sound file played asynchronously through the device manager's audio device.
  std::function<void(const std::wstring& path)> playSound;
  // The sound that plays is stopped.
  std::function<void()> stopSound;
};

// Empty members fall back to the program's devices.
void SetSystemFacts(SystemFacts facts);
const SystemFacts& GetSystemFacts();

}  // namespace SystemToolsScreens
