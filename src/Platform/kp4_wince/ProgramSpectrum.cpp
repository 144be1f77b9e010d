/*
 * Answers questions about the radios' power and module states from the device manager's boards,
 * and puts the environment analyzer's receiver link and service factory in place or takes them
 * away. The boards are fetched on every query, so nothing about them is cached here, and a missing
 * one gives false.
 */
#include "Platform/kp4_wince/ProgramSpectrum.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"
#include "ScreenModel/Receiver/EnvironmentMeasurementService.h"
#include "ScreenModel/Receiver/ReceiverLink.h"
#include "Utils/Text/TextConversion.h"

namespace AppStartup {

bool ProgramSpectrumRadios::IsCommunicationBoardPowered() {
  WQPowerBoard* board = devices_.GetPowerBoard();
  return board && board->GetPowerState(kCommunicationBoard);
}

bool ProgramSpectrumRadios::ReadModuleStates(std::string& states) {
  WQComBoard* board = devices_.GetComBoard();
  if (!board) return false;
  std::wstring text;
  // Without a board the caller's text is left untouched, so it may be used only after true.
  board->ReadModuleStates(text);
  states = Util::WideToUtf8(text);
  return true;
}

bool ProgramSpectrumRadios::IsModuleOn(const std::string& states, int module) {
  WQComBoard* board = devices_.GetComBoard();
  return board && board->IsModuleOn(module, Util::Utf8ToWide(states));
}

void InstallEnvironmentMeasurementService(WQKP4DeviceManager& devices) {
  // The device manager's start-up made the receiver or failed the program's start.
  SCREEN_MODEL::SetEnvironmentAnalyzerReceiver(std::make_shared<SCREEN_MODEL::WQReceiverLink>(devices.GetReceiver()));
  SCREEN_MODEL::SetEnvironmentMeasurementServiceFactory(
      SCREEN_MODEL::EnvironmentMeasurementServiceFactory(*devices.GetReceiver()));
}

void RemoveEnvironmentMeasurementService() {
  // The factory is withdrawn before the receiver link, the reverse of the order they were
  // installed in.
  SCREEN_MODEL::SetEnvironmentMeasurementServiceFactory({});
  SCREEN_MODEL::SetEnvironmentAnalyzerReceiver(nullptr);
}

}  // namespace AppStartup
