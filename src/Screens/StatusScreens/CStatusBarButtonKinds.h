#pragma once
// The ten kinds of status-bar button: what each one's icons and labels mean. Every kind reads only
// the state record, cached setting views and the device getters of IStatusBarDevices; a device
// that is absent gives the kind's "off" icon.

#include <cstdint>
#include <memory>
#include <string>

#include "Screens/StatusScreens/CStatusBarButton.h"
#include "Settings/Interfaces/IObserverHandler.h"

// The arguments every kind's constructor takes from the bar.
struct StatusBarButtonPlace {
  CGUICompositeObject* parent = nullptr;
  eC_Value x = 0;
  eC_Value y = 0;
  eC_Value width = 50;
  eC_Value height = 56;
  int screenId = 0;
  ObjectHandle_t id = NO_HANDLE;
};

// The kind that opens a screen id; std::invalid_argument("No supported") for an id without one.
CStatusBarButton* CreateStatusBarButton(const StatusBarButtonPlace& place);
// The hint text (context "Top Status Bar") of a screen id's kind; empty without one.
const wchar_t* StatusBarButtonHint(int screenId);

class CStatusBarButtonAction : public CStatusBarButton {
 public:
  explicit CStatusBarButtonAction(const StatusBarButtonPlace& place);

 protected:
  void ApplyStyle(const StylesGen::ITopStatusBar& bar) override;
  void InitLayout() override;
  bool UpdateContent() override;
};

class CStatusBarButtonBattery : public CStatusBarButton {
 public:
  explicit CStatusBarButtonBattery(const StatusBarButtonPlace& place);

 protected:
  void ApplyStyle(const StylesGen::ITopStatusBar& bar) override;
  void InitLayout() override;
  bool UpdateContent() override;

 private:
  int lastPowerState_ = 3;
};

class CStatusBarButtonBluetooth : public CStatusBarButton {
 public:
  explicit CStatusBarButtonBluetooth(const StatusBarButtonPlace& place);

 protected:
  void ApplyStyle(const StylesGen::ITopStatusBar& bar) override;
  void InitLayout() override;
  bool UpdateContent() override;

 private:
  bool on_ = false;
};

class CStatusBarButtonDisplayAudio : public CStatusBarButton, public Settings::IObjectObserver {
 public:
  static constexpr const char* kVolumeSetting = "Stng/Common/DisplayAudio/AudioVolume";
  static constexpr const char* kBrightnessSetting = "Stng/Common/DisplayAudio/Brightness";

  explicit CStatusBarButtonDisplayAudio(const StatusBarButtonPlace& place);
  ~CStatusBarButtonDisplayAudio() override;

  void OnChanged(Settings::ISettingObject* object) override;

 protected:
  void ApplyStyle(const StylesGen::ITopStatusBar& bar) override;
  void InitLayout() override;
  bool UpdateContent() override;

 private:
  int volume_;
  int brightness_;
  int volumeIndex_ = 4;
  int brightnessIndex_ = 0;
  bool muteMark_ = false;
};

class CStatusBarButtonEthernet : public CStatusBarButton {
 public:
  explicit CStatusBarButtonEthernet(const StatusBarButtonPlace& place);

 protected:
  void ApplyStyle(const StylesGen::ITopStatusBar& bar) override;
  void InitLayout() override;
  bool UpdateContent() override;

 private:
  int linkIndex_ = -1;
};

class CStatusBarButtonGNSS : public CStatusBarButton {
 public:
  static constexpr int kSatellitesScreen = 372;
  static constexpr int kConnectionScreen = 230;

  explicit CStatusBarButtonGNSS(const StatusBarButtonPlace& place);
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  int GetReceiverState() const { return lastState_; }

 protected:
  void ApplyStyle(const StylesGen::ITopStatusBar& bar) override;
  void InitLayout() override;
  bool UpdateContent() override;

 private:
  std::wstring SatelliteText();

  // Disconnected until a state is read; InitLayout's icon is the disconnected one.
  int lastState_ = 0;
  int animation_ = 0;
  int targetState_ = -1;
};

class CStatusBarButtonGSM : public CStatusBarButton {
 public:
  explicit CStatusBarButtonGSM(const StatusBarButtonPlace& place);

 protected:
  void ApplyStyle(const StylesGen::ITopStatusBar& bar) override;
  void InitLayout() override;
  bool UpdateContent() override;

 private:
  std::wstring text_;
  int iconIndex_ = -1;
};

class CStatusBarButtonMap : public CStatusBarButton {
 public:
  explicit CStatusBarButtonMap(const StatusBarButtonPlace& place);

 protected:
  void ApplyStyle(const StylesGen::ITopStatusBar& bar) override;
  void InitLayout() override;
  bool UpdateContent() override;

};

class CStatusBarButtonUHF : public CStatusBarButton {
 public:
  explicit CStatusBarButtonUHF(const StatusBarButtonPlace& place);

 protected:
  void ApplyStyle(const StylesGen::ITopStatusBar& bar) override;
  void InitLayout() override;
  bool UpdateContent() override;

 private:
  int iconIndex_ = -1;
};

class CStatusBarButtonWIFI : public CStatusBarButton {
 public:
  explicit CStatusBarButtonWIFI(const StatusBarButtonPlace& place);

 protected:
  void ApplyStyle(const StylesGen::ITopStatusBar& bar) override;
  void InitLayout() override;
  bool UpdateContent() override;

 private:
  int iconIndex_ = -1;
};
