#pragma once
// The communication board over its own serial port (the device manager's controlling mode 1).
// Every command operation first refuses while the board rejects commands or its port is lent to
// a firmware upload, and connects when the port is closed.

#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <string>

#include "DeviceModel/ComBoard_Model/BaseComBoardModel.h"

class ComBoardModel : public BaseComBoardModel {
 public:
  // The text GetSoftwareInfo gives while the board rejects commands: version 0.0, so that the
  // update machinery offers firmware.
  static constexpr const wchar_t* kRejectingSoftwareInfo = L"FW Version 0.0 Rev 00 B0\r\n@00";
  static constexpr int kQueryAttempts = 3;
  static constexpr int kPhoneOffTries = 15;
  static constexpr int kPhoneOffPauseMs = 500;
  static constexpr int kSysclockTries = 3;
  static constexpr int kSysclockSettleMs = 2000;
  static constexpr int kModuleRetryMs = 100;

  // The upload step (the program's ComBoardFirmwareUpdater over the port, built for each
  // installation); without one InstallFirmware fails.
  using FirmwareInstaller = std::function<bool(BasicPort& port, const std::wstring& file)>;
  // Milliseconds of a monotonic tick count (the temperature cache).
  using TickSource = std::function<std::uint32_t()>;

  explicit ComBoardModel(Util::ISleeper& sleeper = Util::DefaultSleeper(), TickSource ticks = {});
  ~ComBoardModel() override;

  int GetErrorCount() override { return errorCount_.load(); }
  bool SelectSim(int n) override;
  bool IsSimSelected() override { return simSelected_.load(); }
  void SetSimSelected(bool selected) override { simSelected_.store(selected); }
  bool SendSimSelection(int n) override;
  bool SwitchModule(int module, bool on) override;
  std::wstring GetTestState() override;
  bool IsModuleOn(int module) override;
  bool IsModuleOnInState(int module, const std::wstring& state) override;
  bool SelectAntenna(int external) override;
  std::wstring GetTemperature() override;
  std::wstring GetSoftwareInfo() override;
  std::wstring GetHardwareInfo() override;
  // 0 while the board rejects commands or is suspended; NaN when it cannot be reached or does not
  // answer (NoAnswerValue) or answers no number.
  double GetStateValue(const std::string& name) override;
  bool IsStateEqual(const std::string& name, const std::wstring& expected) override;
  bool IsRejecting() override { return rejecting_.load(); }
  bool Suspend() override;
  bool InstallFirmware(const std::wstring& file) override;
  bool Resume() override;
  void SetSuspended(bool suspended) override { suspended_.store(suspended); }

  bool SwitchToHighSysclock();
  void SetFirmwareInstaller(FirmwareInstaller installer) { installer_ = std::move(installer); }

  // The position of a module in the test-state text; 0 for numbers outside 0-4.
  static int TestStatePosition(int module);
  // The command text before the first "@00", cut before its first carriage return; false when
  // the text holds no "@00".
  static bool AnswerBody(const std::wstring& answer, std::wstring& body);

 private:
  enum class Answer { None, Blank, Text };
  // One read; an answer of line ends only counts as an error.
  Answer ReadCounted(int timeoutMs, std::wstring& answer);
  std::wstring Query(const std::string& command);
  bool WaitForOk();
  bool SwitchModemOn();
  bool SwitchModemOff();
  bool WaitPhoneOff();
  bool ReadStateAnswer(const std::string& name, std::wstring& answer);

  std::atomic<bool> simSelected_{false};
  std::mutex temperatureLock_;
  std::wstring temperature_;
  std::uint32_t temperatureTime_ = 0;
  TickSource ticks_;
  FirmwareInstaller installer_;
};
