#pragma once
// Screen 296 "Network Services": the service type and, for the chosen one, its settings rows,
// with the service's live state refreshed every second. The rows are built for the type read
// when the screen is made; the type is chosen on the list editor, and coming back builds the
// screen again.

#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/NetworkScreens/SettingRows.h"

class CKP4LabelControl;

class CKP4InternetServicesScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 296;
  static constexpr unsigned kRefreshPeriodMs = 1000;

  explicit CKP4InternetServicesScreen(const ScreenCreateArgs& args);
  ~CKP4InternetServicesScreen() override;

  void DoAnimate(const eC_Value& step) override;
  void OnActivate() override;
  // The service's own title ("RTN TCP Client", "RTN NTRIP Client", "RTN NTRIP Server"); the
  // screen's registered one for the TCP server.
  eC_String GetTitle() const override;
  // The base properties and "ServiceState", the state line as shown.
  AutoTests::PropertyMap GetAutoTestProperties() const override;

  const std::string& GetClientType() const { return clientType_; }
  CKP4LabelControl* GetStatusLabel() const { return status_; }
  // The live state line: "<type text>: <state text>".
  std::wstring GetStatusText() const;
  const std::wstring& GetShownStatus() const { return shownStatus_; }

 private:
  void UpdateStatus();

  std::string clientType_;
  CKP4LabelControl* status_ = nullptr;
  std::wstring shownStatus_;
  NetworkScreens::SettingRowsForm rows_;
};
