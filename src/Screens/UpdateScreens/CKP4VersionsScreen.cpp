/*
 * Shows a grid of version cells and fills them after the screen has been initialised. The
 * constructor takes a set of source functions and creates the cells with empty values;
 * DoInitialize then hands ReadVersions to a wait operation, which calls the sources and writes
 * each answer through SetVersion. One number ties it all together: a cell's id is its place in the
 * grid, its key in the cell map and, for device texts, its key in the source map. A source with
 * nothing to tell returns an empty text, and its cell stays blank.
 */
#include "Screens/UpdateScreens/CKP4VersionsScreen.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Window/CKP4Window.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/ReceiverInfo.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "DeviceManager/HiddenModeState.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/UpdateScreens/UpdateScreenTexts.h"
#include "Screens/UpdateScreens/VersionTexts.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr wchar_t kContext[] = L"Versions";
constexpr int kSurveyManagerLog = 10;
// "Win HW": the device edition's text.
constexpr wchar_t kEditionText[] = L"QX";

// Holds the replacement for VersionSources::Program; while it is empty, the constructor uses the
// program's own sources.
std::function<VersionSources()>& SourceMaker() {
  static std::function<VersionSources()> maker;
  return maker;
}

}  // namespace

// Fills in functions, not values, so building the set asks no device for anything. Each device
// entry looks up the device manager anew when it is called, and a missing manager or device yields
// an empty text. Cells 0, 3 and 10 have no entry in the device map, as ReadVersions takes their
// texts from elsewhere.
VersionSources VersionSources::Program() {
  VersionSources sources;
  sources.programVersion = [] { return Util::GetProgramVersion(); };
  sources.hiddenModeOn = [] { return ProgramHiddenModeState().IsOn(); };
  sources.updateLevel = [] { return ProgramHiddenModeState().GetUpdateLevel(); };
  sources.kernelRelease = &VersionTexts::KernelRelease;
  sources.radioModemType = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    return devices ? devices->GetUhfModemType() : 0;
  };
  // The receiver's identity as it was read when the board connected; empty before that.
  const auto identity = [](std::string WQRM::ReceiverInfo::*field) {
    // The member pointer is captured by value, so the returned function stays valid after Program
    // has ended.
    return [field] {
      WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
      WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
      return receiver ? Util::Utf8ToWide(receiver->GetReceiverManager().GetInfo().*field) : std::wstring();
    };
  };
  sources.device[5] = identity(&WQRM::ReceiverInfo::fatherVersion);
  sources.device[6] = identity(&WQRM::ReceiverInfo::mainVersion);
  sources.device[13] = identity(&WQRM::ReceiverInfo::boardVersion);
  sources.device[1] = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQGsmModem* modem = devices ? devices->GetGsmModem() : nullptr;
    return modem ? modem->GetFWVersionText() : std::wstring();
  };
  sources.device[14] = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQGsmModem* modem = devices ? devices->GetGsmModem() : nullptr;
    return modem ? modem->GetHWVersionText() : std::wstring();
  };
  sources.device[4] = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQBluetooth* bluetooth = devices ? devices->GetBluetooth() : nullptr;
    return bluetooth ? bluetooth->GetFWVersionText() : std::wstring();
  };
  sources.device[11] = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQBluetooth* bluetooth = devices ? devices->GetBluetooth() : nullptr;
    return bluetooth ? bluetooth->GetHWVersionText() : std::wstring();
  };
  sources.device[8] = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQComBoard* board = devices ? devices->GetComBoard() : nullptr;
    return board ? board->GetHWVersionText() : std::wstring();
  };
  sources.device[12] = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQComBoard* board = devices ? devices->GetComBoard() : nullptr;
    return board ? VersionTexts::ValidVersionText(board->GetFWVersion()) : std::wstring();
  };
  // The power board's texts; the dummy board of a device without one answers nothing and the
  // cells stay empty.
  const auto powerBoard = [](std::wstring (WQPowerBoard::*text)()) {
    return [text] {
      WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
      WQPowerBoard* board = devices ? devices->GetPowerBoard() : nullptr;
      // The parentheses are needed: a call binds tighter than ->*, so without them this would not
      // compile.
      return board ? (board->*text)() : std::wstring();
    };
  };
  sources.device[2] = powerBoard(&WQPowerBoard::GetMainBoardHWVersionText);
  sources.device[9] = powerBoard(&WQPowerBoard::GetFWVersionText);
  sources.device[16] = powerBoard(&WQPowerBoard::GetHWVersionText);
  sources.device[15] = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    // The modem comes as a shared pointer, unlike the other devices, and the local copy keeps its
    // share until the text has been read.
    const std::shared_ptr<WQUhfModem> modem = devices ? devices->GetUhfModem() : nullptr;
    return modem ? modem->GetVersionText() : std::wstring();
  };
  // The radio's hardware text comes with its firmware query (cell 15, read before this one).
  sources.device[17] = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    const std::shared_ptr<WQUhfModem> modem = devices ? devices->GetUhfModem() : nullptr;
    return modem ? Util::Utf8ToWide(modem->GetHardwareVersion()) : std::wstring();
  };
  return sources;
}

// Affects only screens made afterwards, since each screen stores its own sources when it is
// constructed.
void CKP4VersionsScreen::SetSources(std::function<VersionSources()> maker) { SourceMaker() = std::move(maker); }

CKP4VersionsScreen::CKP4VersionsScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), sources_(SourceMaker() ? SourceMaker()() : VersionSources::Program()) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  grid.UseZeroGap();
  // The position in this list is the cell's id, so inserting or reordering a caption also means
  // changing the keys in Program and the calls in ReadVersions.
  static const wchar_t* const kCaptions[] = {L"App.SW",     L"GSM FW",  L"MTHR HW", L"Win OS",   L"BT FW",
                                             L"FTHR HW",    L"GNSS FW", L"Antenna HW", L"Com HW", L"Power FW",
                                             L"Win HW",     L"BT HW",   L"Com FW",  L"GNSS HW",  L"GSM HW"};
  for (int id = 0; id < 15; ++id) {
    // Three cells to a row: ids 0, 3, 6, 9 and 12 each start one, which puts id 7 in the middle of
    // the third row. Ids 15 to 17 follow in a row of their own, because two of their captions
    // depend on the radio.
    if (id % 3 == 0) grid.NextRow();
    AddVersionRow(id, kCaptions[id]);
  }
  grid.NextRow();
  // The modem type is asked for here, once, so the radio captions keep the type known at
  // construction even though the versions are read later. A missing source counts as type 0.
  const int radio = sources_.radioModemType ? sources_.radioModemType() : 0;
  AddVersionRow(15, VersionTexts::RadioCaption(radio, true));
  AddVersionRow(16, L"Power HW");
  AddVersionRow(17, VersionTexts::RadioCaption(radio, false));
  grid.Arrange();
}

// Drops only the map's plain pointers; no control is deleted here.
CKP4VersionsScreen::~CKP4VersionsScreen() { cells_.clear(); }

// The value starts empty and the command is null, so the button serves purely as a display.
void CKP4VersionsScreen::AddVersionRow(int id, const std::wstring& caption) {
  cells_[id] = builder->AddValueTextButton(UpdateScreenTexts::CaptionWithHint(caption.c_str(), kContext), eC_String(),
                                           CGUICommandPtr(), nullptr);
}

// Null for an id without a cell, which lets SetVersion ignore unknown ids.
CKP4ValueButtonControl* CKP4VersionsScreen::GetCell(int id) const {
  const auto found = cells_.find(id);
  return found == cells_.end() ? nullptr : found->second;
}

void CKP4VersionsScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  // The operation captures this, so the screen has to outlive it. ReadVersions itself takes the
  // message down when it ends.
  StartWaitOperation([this] { ReadVersions(); },
                     [] { ShowWaitMessage(eC_String(L"Reading versions...")); }, 0, {});
}

bool CKP4VersionsScreen::DoDraw() {
  CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return true;
}

// An empty text leaves the cell as it was instead of clearing it. Without a Bluetooth device, for
// instance, id 4 is logged but its cell stays blank.
void CKP4VersionsScreen::SetVersion(int id, const std::wstring& text) {
  Util::Log("CKP4VersionsScreen::SetVersion button id: " + std::to_string(id), true, kSurveyManagerLog);
  if (text.empty()) return;
  if (CKP4ValueButtonControl* cell = GetCell(id)) cell->SetValueText(eC_String(text));
}

void CKP4VersionsScreen::SetVersion(int id, const std::string& text) { SetVersion(id, Util::Utf8ToWide(text)); }

// Null is turned into an empty text first, as a std::wstring must not be built from a null
// pointer.
void CKP4VersionsScreen::SetVersion(int id, const wchar_t* text) { SetVersion(id, std::wstring(text ? text : L"")); }

// Reads the cells in id order, and that order matters for the radio: cell 15 has to be read before
// cell 17.
void CKP4VersionsScreen::ReadVersions() {
  // Covers both a key that is absent and one that holds an empty function, since calling the
  // latter would throw. Replacement sources may therefore fill in only some of the entries.
  const auto device = [this](int id) {
    const auto found = sources_.device.find(id);
    return found == sources_.device.end() || !found->second ? std::wstring() : found->second();
  };
  const std::wstring program = sources_.programVersion ? sources_.programVersion() : std::wstring();
  // Missing sources count as hidden mode off and update level 0.
  SetVersion(0, VersionTexts::ProgramVersionForDisplay(program, sources_.hiddenModeOn && sources_.hiddenModeOn(),
                                                       sources_.updateLevel ? sources_.updateLevel() : 0));
  SetVersion(1, device(1));
  SetVersion(2, device(2));
  SetVersion(3, VersionTexts::OsVersionText(sources_.kernelRelease ? sources_.kernelRelease() : std::string()));
  SetVersion(4, device(4));
  SetVersion(5, device(5));
  // The receiver's main firmware and, below, its board version pass through VersionTexts before
  // display, while cell 5 shows its text as read.
  SetVersion(6, VersionTexts::MainFirmware(device(6)));
  SetVersion(8, device(8));
  SetVersion(9, device(9));
  SetVersion(10, kEditionText);
  SetVersion(11, device(11));
  SetVersion(12, device(12));
  SetVersion(13, VersionTexts::BoardRevision(device(13)));
  SetVersion(14, device(14));
  SetVersion(15, device(15));
  SetVersion(16, device(16));
  SetVersion(17, device(17));
  // Must stay last: it removes the window's first message box, which ends the waiting message only
  // once all the cells are filled. Without a main window there is nothing to hide.
  if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
}
