#pragma once
// What the spectrum reader asks of the devices around the board: whether the communication
// board is powered and which of its radio modules are on. The device manager answers it, so the
// spectrum reading never depends on the device manager itself.

#include <string>

namespace WQRM {

class ISpectrumRadioStates {
 public:
  virtual ~ISpectrumRadioStates() = default;
  virtual bool IsCommunicationBoardPowered() = 0;
  // The module state text of the communication board; false when there is no such board.
  virtual bool ReadModuleStates(std::string& states) = 0;
  // Module 0 (UHF radio), 1 (phone) or 2 (Bluetooth and Wi-Fi) on in the given state text.
  virtual bool IsModuleOn(const std::string& states, int module) = 0;
};

}  // namespace WQRM
