#include "Screens/NetworkScreens/CKP4InternetServicesScreen.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/NetworkScreens/DeviceSettingsScreens.h"
#include "Screens/NetworkScreens/NetworkServiceRows.h"
#include "Screens/NetworkScreens/ServiceStatus.h"
#include "Utils/Text/TextConversion.h"

using namespace NetworkScreens;

namespace {

const wchar_t* const kContext = L"Network Services";
const char* const kTcpServerAddressId = "Stng/Communication/NetworkServices/tcp_server/settings/IPAddress";

// The TCP server is reached under the device's own address, so its screen keeps the setting at
// the address the device has now; without one the last known address stays.
void StoreTcpServerAddress(const std::wstring& address) {
  if (address.empty() || Settings::GetValueTextById(kTcpServerAddressId) == address) return;
  Settings::SetValueTextById(kTcpServerAddressId, address, Settings::kStoreAndMap);
}

[[maybe_unused]] const bool registered =
    RegisterScreen(CKP4InternetServicesScreen::kScreenId, kContext, &CreateScreen<CKP4InternetServicesScreen>,
                   ScreenStyles::kSettings, 0);

}  // namespace

CKP4InternetServicesScreen::CKP4InternetServicesScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  clientType_ = Util::WideToUtf8(Settings::GetValueTextById(kClientTypeId));
  if (clientType_ == "tcp_server") StoreTcpServerAddress(ReadServiceStatus(clientType_).address);
  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddValueButton(ScreenBases::Text(L"Service", kContext), kClientTypeId, 0);
  status_ = builder->AddLabel(Localization::TranslatedText());
  rows_.AddAll(*builder, controlTemplates, RowsOf(clientType_), kContext);
  // The FTP pusher, the office-server client and the DDNS client are services of their own beside
  // the chosen one: their ways share the last row, which the longest service's rows leave free.
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->AddMenuButton(ScreenBases::Text(L"FTP Pusher", kContext), CKP4FtpPusherScreen::kScreenId);
  builder->AddMenuButton(ScreenBases::Text(L"Office Server Client", kContext), CKP4OfficeServerClientScreen::kScreenId);
  builder->AddMenuButton(ScreenBases::Text(L"DDNS Client", kContext), CKP4DdnsClientScreen::kScreenId);
  builder->PopColumnWidth();
  grid.Arrange();
  UpdateStatus();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshPeriodMs);
}

CKP4InternetServicesScreen::~CKP4InternetServicesScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4InternetServicesScreen::DoAnimate(const eC_Value&) { UpdateStatus(); }

void CKP4InternetServicesScreen::OnActivate() {
  CKP4BaseScreen::OnActivate();
  rows_.UpdateSecrets();
  UpdateStatus();
}

eC_String CKP4InternetServicesScreen::GetTitle() const {
  if (clientType_ == "rcv_client") return ScreenBases::Text(L"RTN TCP Client", kContext).Text;
  if (clientType_ == "ntrip_client") return ScreenBases::Text(L"RTN NTRIP Client", kContext).Text;
  if (clientType_ == "ntrip_server") return ScreenBases::Text(L"RTN NTRIP Server", kContext).Text;
  return CKP4BaseScreen::GetTitle();
}

AutoTests::PropertyMap CKP4InternetServicesScreen::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseScreen::GetAutoTestProperties();
  properties["ServiceState"] = Util::WideToUtf8(shownStatus_);
  return properties;
}

std::wstring CKP4InternetServicesScreen::GetStatusText() const {
  const ServiceStatusTexts texts = ReadServiceStatus(clientType_);
  // Both texts come from the services as data: shown, never looked up.
  return Util::Utf8ToWide(texts.type + ": " + texts.state);
}

void CKP4InternetServicesScreen::UpdateStatus() {
  if (!status_) return;
  const std::wstring text = GetStatusText();
  if (text == shownStatus_) return;
  shownStatus_ = text;
  status_->SetTextAndHint(eC_String(text), eC_String());
  status_->InvalidateArea();
}
