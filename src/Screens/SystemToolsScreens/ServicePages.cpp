// The service pages that are nothing but a table of controls: menus of buttons and pages of
// check boxes and value buttons bound to settings (a change is written at once; the settings'
// mappers and readers do the rest).

#include <map>
#include <string>
#include <utility>

#include "Commands/CommandWithHandler.h"
#include "Screens/SystemToolsScreens/BoardPorts.h"
#include "Screens/SystemToolsScreens/RowTable.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

// The pages' own screen classes: each is its page's table on `RowTableScreen`.
class LowPowerParamScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class MainControllerOptionScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class ManagedFiles final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class Managers final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class MapScreenDebugParametersScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class MapScreenManagerScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class PhaseNoiseResearch final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class SetupBluetoothConnScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class SetupCommConnScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class SetupGSMConnScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class SetupPowerBoardConnScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class SetupUHFConnScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  // Chained after the bottom line's own "Apply" (which applies the settings), never run on
  // "Cancel": the modem type of the radio connection mode, and the modem let go so that it is
  // made again from the new port.
  class ApplySettingsCommand : public CGUICommand {
   public:
    explicit ApplySettingsCommand(SetupUHFConnScreen* screen) : screen_(screen) {}
    void Do() override { SystemToolsScreens::ApplyUhfModemSettings(); }
    SetupUHFConnScreen* GetScreen() const { return screen_; }

   private:
    SetupUHFConnScreen* screen_;
  };

  SetupUHFConnScreen(const ScreenCreateArgs& args, const SystemToolsScreens::Page& page)
      : RowTableScreen(args, page), applySettings_(new ApplySettingsCommand(this)) {
    bottomLine.right.AddCommand(CGUICommandPtr(applySettings_));
  }

 private:
  // Belongs to the bottom line once chained.
  ApplySettingsCommand* applySettings_;
};
class SetupConnectionsScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class ReceiverManagerScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class RTKScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class ScreenHarmonics final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class WarningsScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class TuningMCUScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class ScreenshotSettingsScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class StatusBarOptionsScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class ScreenToTestApply final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class DeviceConnectionScreen final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};
class PowerOptions final : public SystemToolsScreens::RowTableScreen {
 public:
  using RowTableScreen::RowTableScreen;
};

namespace {

using namespace SystemToolsScreens;

std::vector<Row> MainControllerRows() {
  const std::string prefix = "Stng/Temporary/MainController/";
  std::vector<Row> rows = {CheckBox(L"Enable MainController", prefix + "EnableMainController").Sized(Width::Half)};
  const std::vector<std::pair<const wchar_t*, std::string>> boxes = {
      {L"CmdPort", prefix + "UpdateCmdPort"},
      {L"RawDataPort", prefix + "UpdateRawDataPort"},
      {L"CorrectionsPort", prefix + "UpdateCorrectionsPort"},
      {L"CheckGNSSConn", prefix + "CheckGNSSConnection"},
      {L"HardwareParams", prefix + "UpdateHardwareParameters"},
      {L"SetUHFAlarm", prefix + "SetUHFAlarm"},
      {L"UHFLinkQuality", prefix + "UpdateUHFLinkQuality"},
      {L"UHFState", prefix + "UpdateUHFState"},
      {L"UHFModem", prefix + "UpdateUHFModem"},
      {L"GSMGPRS", prefix + "UpdateGSMGPRS"},
      {L"LANStatus", prefix + "UpdateLANStatus"},
      {L"WiFiStatus", prefix + "UpdateWiFiStatus"},
      {L"Internet Conn.", prefix + "UpdateInternetConnection"},
      {L"Clock", prefix + "UpdateClock"},
      {L"Check Alarms", prefix + "UpdateAlarm"},
      {L"MemoryStatus", prefix + "UpdateMemoryStatus"},
      {L"SysMemDivision", prefix + "UpdateSystemMemoryDivision"},
      {L"FlashFreeSpace", prefix + "UpdateFlashFreeSpace"},
      {L"SDCardFreeSpace", prefix + "UpdateSDCardFreeSpace"},
      {L"Battery", prefix + "UpdateBattery"},
      {L"Batt.Check Sound", "Stng/Common/Tests/CheckPowerBoardConnection"},
      {L"Support Icon", prefix + "UpdateSupportIcon"},
      {L"HeapMin", prefix + "ForceHeapMin"},
      {L"HeapCompact", prefix + "ForceHeapCompact"},
      {L"UsageCounters", prefix + "UpdateUsageCounters"},
      {L"SoftwareStatus", prefix + "UpdateSoftwareStatus"},
      {L"UpdateBTStatus", prefix + "UpdateBTStatus"},
      {L"Overheat Status", prefix + "UpdateOverheatStatus"},
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    Row box = CheckBox(boxes[i].first, boxes[i].second);
    if (i % 3 == 0) box.Break();
    if (i == 0) box.Sized(Width::OneThird);
    rows.push_back(box);
  }
  return rows;
}

std::vector<Row> MapDebugRows() {
  const std::string prefix = "Stng/Maps/Draw/DebugParameters/";
  return InRowsOf(2, {CheckBox(L"Disable Db Event Tracking", prefix + "IsDbEventTrackingDisabled"),
                      CheckBox(L"Show Map Debug Info", prefix + "ShowDebugInfo"),
                      CheckBox(L"Override Zoom", prefix + "IsZoomOverrided"),
                      Value(L"Zoom Value", prefix + "OverridedZoomValue"),
                      Value(L"Avg Time Span", prefix + "AvgTimeSpan"),
                      CheckBox(L"Force Redraw", prefix + "IsRedrawForced"),
                      CheckBox(L"Disable Buffered Render", prefix + "IsBufferedRenderDisabled"),
                      CheckBox(L"Disable Basic Presentation", prefix + "IsBasicPresentationDisabled"),
                      CheckBox(L"Disable Additional Presentation", prefix + "IsAdditionalPresentationDisabled"),
                      CheckBox(L"Dummy DrawerToBufferVisitor", prefix + "IsDrawerToBufferVisitorDummy"),
                      CheckBox(L"Disable Shape Selection", prefix + "IsShapeSelectionDisabled"),
                      CheckBox(L"Disable Snap To Point", prefix + "IsSnapToPointDisabled"),
                      CheckBox(L"Disable Background", prefix + "IsBackgroundDisabled"),
                      CheckBox(L"Draw Basic Quads Rect", prefix + "IsBasicQuadTreeItemBorderVisible")});
}

std::vector<Row> MapManagerRows() {
  const std::string prefix = "Stng/Maps/Draw/DebugParameters/";
  std::vector<Row> rows =
      InRowsOf(2, {Value(L"Map UI Style", prefix + "UiStyle"),
                   Value(L"Basic Quad Size", prefix + "DesiredBasicPresentationQuadSizeAbs"),
                   Value(L"Additional Quad Size Mult.", prefix + "AdditionalPresentationQuadSizeMultiplier"),
                   Value(L"Move Mode Quad Size Mult.", prefix + "MovingModeQuadSizeMultiplier"),
                   Value(L"Zoom Mode Quad Size Mult.", prefix + "ZoomingModeQuadSizeMultiplier"),
                   Value(L"Lod Shift Threashold", prefix + "LodShiftThreashold")});
  rows.push_back(MenuButton(L"Debug Parameters", 201).BreakWithNormalGap().Sized(Width::Whole));
  return rows;
}

std::vector<Row> PortLoggingRows(const std::string& port) {
  const std::string prefix = "Stng/Gnss/Logging/" + port + "/";
  return {CheckBox(L"Log Input", prefix + "InputData").Break(), CheckBox(L"Log Output", prefix + "OutputData"),
          CheckBox(L"Log Unkn", prefix + "Unknown_Data"), CheckBox(L"Debug port", prefix + "UseDebugPort")};
}

std::vector<Row> ReceiverManagerRows() {
  std::vector<Row> rows = {
      CheckBox(L"Track GPS", "Stng/Gnss/track_gps_sat").Sized(Width::OneThird, Height::Button),
      CheckBox(L"Track GLONASS", "Stng/Gnss/track_glonass_sat"),
      CheckBox(L"Track SBAS", "Stng/Gnss/track_sbas_sat"),
      Value(L"AGC %", "Stng/Gnss/Spectrum/AgcPercents").Break().Sized(Width::Half),
      Value(L"ASIC frequency", "Stng/Gnss/ASIC_Frequency"),
      ArrowButton(L"RTK Settings", 237).Break(),
      ArrowButton(L"Antenna Calibration Params", 98),
  };
  for (const char* port : {"CommandPort", "RawDataPort", "CorrectionsPort"}) {
    std::vector<Row> portRows = PortLoggingRows(port);
    portRows.front().Sized(Width::Quarter, Height::Label);
    rows.insert(rows.end(), portRows.begin(), portRows.end());
  }
  return rows;
}

std::vector<Row> DeviceConnectionRows() {
  std::vector<Row> rows = {ArrowButton(L"Receiver Connection", 230), ArrowButton(L"Radio Connection", 229).Break()};
  if (GetSystemFacts().isExtendedModeOn()) {
    rows.push_back(ArrowButton(L"Total Station Connection", 411).Break());
    rows.push_back(ArrowButton(L"Leica Disto D8 Connection", 176).Break());
  }
  if (GetSystemFacts().isExtendedModeOn()) rows.push_back(ArrowButton(L"NetServer Connection", 211).Break());
  return rows;
}

// Three harmonics a row: the frequency, its unlabelled "use" box, a spacer.
std::vector<Row> HarmonicsRows() {
  std::vector<Row> rows;
  for (int n = 1; n <= 15; ++n) {
    const std::string prefix = "Stng/Gnss/Spectrum/Harmonics/Harmonic" + std::to_string(n) + "/";
    Row frequency = Value((L"F" + std::to_wstring(n)).c_str(), prefix + "frequency").Share(10.0f / 43.0f);
    if (n > 1 && n % 3 == 1) frequency.Break();
    rows.push_back(frequency);
    rows.push_back(CheckBox(L"", prefix + "use").Share(1.0f / 14.0f));
    // Three groups and the two spacers between them end at the right margin: 18 px spacers put
    // the third column's boxes 22 px past the screen's right side, cut in half.
    rows.push_back(Spacer(7.0f));
  }
  return rows;
}

Page MakePage(int id, const wchar_t* title, std::uint8_t flag, BottomLine bottomLine, Gap gap, Width width,
              Height height, std::vector<Row> rows) {
  Page page;
  page.id = id;
  page.title = title;
  page.flag = flag;
  page.bottomLine = bottomLine;
  page.gap = gap;
  page.width = width;
  page.height = height;
  page.rows = std::move(rows);
  return page;
}

Page MakeBuiltPage(int id, const wchar_t* title, std::uint8_t flag, BottomLine bottomLine, Gap gap, Width width,
                   Height height, std::vector<Row> (*makeRows)()) {
  Page page = MakePage(id, title, flag, bottomLine, gap, width, height, {});
  page.makeRows = makeRows;
  return page;
}

Page Centred(Page page) {
  page.alignment = 2;
  return page;
}

Page OnListLayout(Page page) {
  page.listLayout = true;
  return page;
}

// Each caption is the last part of its setting's path.
std::vector<Row> StatusBarRows() {
  std::vector<Row> rows;
  for (const wchar_t* button : {L"UpdateButtonAction", L"UpdateButtonBattery", L"UpdateButtonBluetooth",
                                L"UpdateButtonDisplayAudio", L"UpdateButtonEthernet", L"UpdateButtonGPS",
                                L"UpdateButtonGSM", L"UpdateButtonMap", L"UpdateButtonUHF", L"UpdateButtonWiFi"}) {
    std::string id = "Stng/Temporary/StatusBar/";
    for (const wchar_t* c = button; *c; ++c) id += char(*c);
    rows.push_back(CheckBox(button, id));
  }
  return InRowsOf(2, rows);
}

// A board's port rows: the prefix, then the index and (where the board has one) the rate; the
// action rows follow.
std::vector<Row> PortRows(const std::string& prefix, bool rate, std::vector<Row> more) {
  std::vector<Row> rows = {Value(L"Port Prefix", prefix + "PortPrefix"), Value(L"Port Index", prefix + "PortIndex").Break()};
  if (rate) rows.push_back(Value(L"Baud Rate", prefix + "Baudrate"));
  for (Row& row : more) rows.push_back(std::move(row));
  return rows;
}

// "Reconnect" on a board whose device is left as it is: the press does nothing.
Row InertReconnect() {
  return CommandButton(L"Reconnect", CGUICommandPtr(new Commands::CommandWithHandler([] {}))).CentredRow();
}

Row ComBoardReconnect() {
  return CommandButton(L"Reconnect", CGUICommandPtr(new Commands::CommandWithHandler(&ReconnectComBoard))).CentredRow();
}

Page UhfPortPage() {
  const std::string prefix = "Stng/Connection/UHFModem/SerialPort/";
  Page page = MakePage(352, L"UHF Modem", 1, BottomLine::CancelApply, Gap::Normal, Width::Half, Height::Button,
                       {Value(L"Port Prefix", prefix + "PortPrefix"),
                        Value(L"Port Index", prefix + "PortIndex").Break().Sized(Width::OneThird),
                        Value(L"Baud Rate", prefix + "Baudrate"), CheckBox(L"Handshaking", prefix + "Handshaking"),
                        CommandButton(L"Reconnect", CGUICommandPtr(new Commands::CommandWithHandler(&ReconnectUhfModem)))
                            .CentredRow()
                            .Sized(Width::Half)});
  return page;
}

// The page of each id that has a class of its own.
const std::map<int, CKP4BaseScreen* (*)(const ScreenCreateArgs&, const Page&)>& PageClasses() {
  static const std::map<int, CKP4BaseScreen* (*)(const ScreenCreateArgs&, const Page&)> classes = {
      {185, &CreatePageScreenOf<LowPowerParamScreen>},
      {186, &CreatePageScreenOf<MainControllerOptionScreen>},
      {187, &CreatePageScreenOf<ManagedFiles>},
      {240, &CreatePageScreenOf<Managers>},
      {201, &CreatePageScreenOf<MapScreenDebugParametersScreen>},
      {202, &CreatePageScreenOf<MapScreenManagerScreen>},
      {219, &CreatePageScreenOf<PhaseNoiseResearch>},
      {341, &CreatePageScreenOf<SetupBluetoothConnScreen>},
      {342, &CreatePageScreenOf<SetupCommConnScreen>},
      {348, &CreatePageScreenOf<SetupGSMConnScreen>},
      {351, &CreatePageScreenOf<SetupPowerBoardConnScreen>},
      {352, &CreatePageScreenOf<SetupUHFConnScreen>},
      {343, &CreatePageScreenOf<SetupConnectionsScreen>},
      {232, &CreatePageScreenOf<ReceiverManagerScreen>},
      {237, &CreatePageScreenOf<RTKScreen>},
      {124, &CreatePageScreenOf<ScreenHarmonics>},
      {447, &CreatePageScreenOf<WarningsScreen>},
      {223, &CreatePageScreenOf<TuningMCUScreen>},
      {241, &CreatePageScreenOf<ScreenshotSettingsScreen>},
      {377, &CreatePageScreenOf<StatusBarOptionsScreen>},
      {412, &CreatePageScreenOf<ScreenToTestApply>},
      {67, &CreatePageScreenOf<DeviceConnectionScreen>},
      {226, &CreatePageScreenOf<PowerOptions>},
  };
  return classes;
}

bool Register(Page page) {
  const auto named = PageClasses().find(page.id);
  if (named != PageClasses().end()) page.create = named->second;
  return RegisterPage(std::move(page));
}

[[maybe_unused]] const bool registered[] = {
    Register(MakePage(341, L"Bluetooth", 1, BottomLine::Default, Gap::Normal, Width::Half, Height::Button,
                          PortRows("Stng/Connection/BTConnection/", false, {InertReconnect()}))),
    Register(MakePage(342, L"Comm Board", 1, BottomLine::Default, Gap::Normal, Width::Half, Height::Button,
                          PortRows("Stng/Connection/CommBoard/", true, {ComBoardReconnect()}))),
    Register(MakePage(348, L"GSM Modem", 1, BottomLine::Default, Gap::Normal, Width::Half, Height::Button,
                          PortRows("Stng/Connection/GSMModem/", true, {InertReconnect()}))),
    Register(MakePage(351, L"Power Board", 1, BottomLine::Default, Gap::Normal, Width::Half, Height::Button,
                          PortRows("Stng/Connection/PowerBoard/SerialPort/", true,
                                   {Value(L"External UART", "Stng/Connection/PowerBoard/External_UART").Break()}))),
    Register(UhfPortPage()),
    Register(MakePage(240, L"Managers", 1, BottomLine::BackApply, Gap::Zero, Width::Half, Height::Button,
                          InRowsOf(2, {ArrowButton(L"Receiver Manager", 232), ArrowButton(L"Setup Connections", 343),
                                       ArrowButton(L"Task Manager", 406), ArrowButton(L"Log Manager", 183),
                                       ArrowButton(L"Action Screen Manager", 3), ArrowButton(L"Camera Manager", 24),
                                       ArrowButton(L"Screen Animation Setup", 238), ArrowButton(L"Power Off", 225),
                                       ArrowButton(L"System Alerts", 401), ArrowButton(L"Power Options", 226),
                                       ArrowButton(L"PowerQX Manager", 222),
                                       ArrowButton(L"Map Screen Mananger", 202)}))),
    Register(MakePage(343, L"Setup Connections", 1, BottomLine::BackApply, Gap::Small, Width::Half,
                          Height::Button,
                          InRowsOf(2, {ArrowButton(L"Gnss Board Connection", 344),
                                       ArrowButton(L"Comm Board Connection", 342),
                                       ArrowButton(L"UHF Modem Connection", 352),
                                       ArrowButton(L"GSM Modem Connection", 348),
                                       ArrowButton(L"Power Board Connection", 351),
                                       ArrowButton(L"Bluetooth Connection", 341),
                                       ArrowButton(L"NetServer Connection", 349)}))),
    Register(Centred(MakeBuiltPage(67, L"Connection Setup", 0, BottomLine::Default, Gap::Zero, Width::Half,
                                       Height::Button, &DeviceConnectionRows))),
    Register(MakePage(185, L"Low Power Params", 1, BottomLine::Default, Gap::Small, Width::Half, Height::Button,
                          {Value(L"Cut of Voltage (V)", "Stng/Temporary/LowerPower/CutOffVoltage"),
                           Value(L"Voltage Drop Rate (dV/dt)", "Stng/Temporary/LowerPower/VoltageDropRate"),
                           Label(L"Temperatura dependent params: Vi = (Ti-To)*Kt + Vo").Break().Sized(Width::Whole),
                           Value(L"To (C)", "Stng/Temporary/LowerPower/TemperatureDependence_T0")
                               .Break()
                               .Sized(Width::Half),
                           Value(L"Vo (V)", "Stng/Temporary/LowerPower/TemperatureDependence_V0").Break(),
                           Value(L"Kt (V/C)", "Stng/Temporary/LowerPower/TemperatureDependence_K").Break()})),
    Register(MakeBuiltPage(186, L"Main Controller Option", 1, BottomLine::CancelApplyFirstOption, Gap::Small,
                               Width::Half, Height::ButtonHalf, &MainControllerRows)),
    Register(MakePage(187, L"Delete Files", 0, BottomLine::Default, Gap::Default, Width::Keep, Height::Keep, {})),
    Register(MakeBuiltPage(201, L"MapScreenDebugParameters", 0, BottomLine::Default, Gap::Zero, Width::Half,
                               Height::ButtonHalf, &MapDebugRows)),
    Register(MakeBuiltPage(202, L"Map Screen Manager", 0, BottomLine::Default, Gap::Zero, Width::Half,
                               Height::Button, &MapManagerRows)),
    Register(Centred(MakePage(219, L"Phase Noise Tests", 0, BottomLine::BackApply, Gap::Zero, Width::Whole,
                                  Height::Button,
                                  {ArrowButton(L"Time since last cycle slip on satellites", 65),
                                   ArrowButton(L"Cycle Slips grouped as SNR of satellites", 66).Break()}))),
    Register(MakeBuiltPage(232, L"Receiver Manager", 1, BottomLine::Default, Gap::Small, Width::OneThird,
                               Height::Button, &ReceiverManagerRows)),
    Register(MakePage(237, L"RTK Settings", 0, BottomLine::Default, Gap::Zero, Width::Whole, Height::Button,
                          {Value(L"Recheck RTK time", "Stng/Gnss/RTK/Recheck_RTK"),
                           CheckBox(L"Wide Lane Check", "Stng/Gnss/RTK/WL").Break(),
                           CheckBox(L"Semi-Extrapolation", "Stng/Gnss/RTK/SE").Break(),
                           Value(L"Max. Satellites", "Stng/Gnss/RTK/MaxSats").Break(),
                           CheckBox(L"RTK++", "Stng/Gnss/RTK/RTKPlusPlus").Break()})),
    Register(Centred(MakePage(241, L"Screenshot's Storage", 1, BottomLine::Default, Gap::Default, Width::Half,
                                  Height::Button,
                                  {CheckBox(L"Internal memory", "Stng/Common/DisplayAudio/ScreenShotsStorage/InternalMemory"),
                                   CheckBox(L"SD Card", "Stng/Common/DisplayAudio/ScreenShotsStorage/SDCard").Break()}))),
    Register(OnListLayout(MakeBuiltPage(377, L"Status Bar Options", 1, BottomLine::Default, Gap::Default,
                                            Width::Half, Height::ButtonHalf, &StatusBarRows))),
    Register(MakeBuiltPage(124, L"Freq. Harm. (MHz)", 0, BottomLine::Default, Gap::Small, Width::Keep,
                               Height::Button, &HarmonicsRows)),
    Register(MakePage(447, L"Warnings", 0, BottomLine::BackApply, Gap::Default, Width::Keep, Height::Keep,
                          {Label(L"No warnings").AsItStands()})),
    Register(MakePage(226, L"Power Options", 1, BottomLine::Default, Gap::Default, Width::Whole, Height::Button,
                          {CheckBox(L"Auto-start on Power ON", "Stng/Common/Power/ResumeOnPowerOn")})),
    Register(MakePage(223, L"Tuning MCU", 1, BottomLine::Default, Gap::Default, Width::Keep, Height::Keep, {})),
    Register(MakePage(412, L"Update Settings", 1, BottomLine::BackApplyVariant1, Gap::Default, Width::Keep,
                          Height::Keep, {})),
};

}  // namespace
