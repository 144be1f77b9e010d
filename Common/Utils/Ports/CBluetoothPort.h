#pragma once
// A Bluetooth or virtual serial COM port (address kinds 3 and 6): a tty device found through the
// port map, without line operations (the stack owns rate and flow control).

#include "Utils/Ports/TtyPort.h"

namespace Communication {

class CBluetoothPort : public TtyPort {
 public:
  bool open(const std::wstring& name) override;

  // The pause after a successful open before the port is used (the stack needs it to settle;
  // 500 ms unless changed).
  static void SetOpenSettleTimeMs(int ms);
};

}  // namespace Communication
