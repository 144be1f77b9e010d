#pragma once
// The GSM modem interface behind the modem's device object: the call profile, the work mode
// (0 not started, 1 originate, 2 answer, 3 stopped), the call states and the text functions the
// status screens show. GsmModemModel speaks AT commands on the module's port; GSMKordaModel
// hands the profile to the GNSS board, which runs the call.

#include <atomic>
#include <string>

namespace Util {
class IExtDataStream;
}

class BaseGSMModel {
 public:
  enum WorkMode : int { NotStarted = 0, Originate = 1, Answer = 2, Stopped = 3 };
  static constexpr int kNoSignal = 999;

  BaseGSMModel() = default;
  virtual ~BaseGSMModel() = default;
  BaseGSMModel(const BaseGSMModel&) = delete;
  BaseGSMModel& operator=(const BaseGSMModel&) = delete;

  virtual bool IsPortReady() = 0;
  virtual Util::IExtDataStream* GetDataStream() = 0;
  virtual void Close() = 0;
  virtual bool SetBearerService(bool toFixedLine) = 0;
  virtual bool IsResponding() = 0;
  virtual int GetPinState() = 0;
  virtual int GetRegistrationState(bool packet) = 0;
  virtual int GetSignalLevel() = 0;
  virtual std::wstring GetPacketService() = 0;
  virtual std::wstring GetOperatorName() = 0;
  virtual std::wstring GetManufacturer() = 0;
  virtual std::wstring GetRevision() = 0;
  virtual std::wstring GetImei() = 0;
  virtual std::wstring GetModelName() = 0;
  virtual bool EnterPin() = 0;
  virtual bool IsModemReady() = 0;
  virtual bool Start() = 0;
  virtual bool Stop() = 0;
  virtual void SetPacketQos() = 0;
  virtual void SelectModemPort(int) {}

  // Stores the profile and asks the module for the bearer. There is no built-in dial number: a
  // model without one refuses to dial.
  void Configure(const std::wstring& dialNumber, const std::wstring& pin, int sendTimeout, int receiveTimeout, int ggaValue,
                 bool toFixedLine);
  void SetPin(const std::wstring& pin) { pin_ = pin; }

  static std::wstring PinStateText(int state);
  static std::wstring RegistrationText(int state);
  static std::wstring FormatSignalLevel(int dbm);
  static int SignalBars(int dbm);
  // Text that can stand between the double quotes of an AT command (the PIN): printable ASCII
  // without a double quote. A quote or a line end would close the string or the command line
  // early and let the rest run as a command of its own.
  static bool IsQuotable(const std::wstring& text);
  // A dial number is 1 to 32 of "0-9 + * #".
  static bool IsValidDialNumber(const std::wstring& number);

  const std::wstring& GetDialNumber() const { return dialNumber_; }
  int GetSendTimeout() const { return sendTimeout_; }
  int GetReceiveTimeout() const { return receiveTimeout_; }
  int GetGgaValue() const { return ggaValue_; }
  bool GetBearerFlag() const { return bearerFlag_; }
  int GetAnswerState() const { return answerState_.load(); }
  int GetDialState() const { return dialState_.load(); }
  int GetRingCount() const { return ringCount_.load(); }
  int GetWorkMode() const { return workMode_.load(); }
  void SetWorkMode(int mode) { workMode_.store(mode); }
  int GetCallErrorCount() const { return callErrorCount_.load(); }

 protected:
  std::wstring dialNumber_;
  std::wstring pin_;
  int sendTimeout_ = 2000;
  int receiveTimeout_ = 5000;
  int ggaValue_ = 0;
  bool bearerFlag_ = false;
  std::atomic<int> answerState_{0};
  std::atomic<int> dialState_{0};
  std::atomic<int> ringCount_{0};
  std::atomic<bool> activity_{false};
  std::atomic<int> workMode_{NotStarted};
  std::atomic<int> callErrorCount_{0};
};
