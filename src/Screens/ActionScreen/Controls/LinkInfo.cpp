#include "Screens/ActionScreen/Controls/LinkInfo.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>
#include <vector>

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Enumerations/StyleEnumerations.h"
#include "NetworkServices/Manager/WQNetworkServiceManager.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Screens/ActionScreen/Controls/ReceiverSource.h"
#include "Survey/SurveyStateQueries.h"

namespace ActionScreen {

namespace {

constexpr const wchar_t* kNone = L"None";
constexpr int kLocalNetwork = 5;
constexpr int kMobileData = 4;
constexpr int kHighPowerModem = 4;

struct Link {
  const char* setting;
  int image;
  const char* name;
};

int ParseInt(const std::wstring& text) {
  if (text.empty()) return INT_MAX;
  wchar_t* end = nullptr;
  errno = 0;
  const long value = std::wcstol(text.c_str(), &end, 10);
  if (errno != 0 || *end != L'\0' || value > INT_MAX || value < INT_MIN) return INT_MAX;
  return static_cast<int>(value);
}

constexpr int kStaleAgeSeconds = 999;

// The statistics of the first link that works (a positive quality, a message younger than
// 999 s), then the solution's own correction age over the link's, which counts whole seconds.
void FillLinkStatistics(ReceiverLinkInfo& info) {
  SCREEN_MODEL::IReceiverLink& receiver = GetReceiverLink();
  if (!receiver.IsCommandPortConnected()) return;
  const boost::intrusive_ptr<WQRM::IEpoch> epoch = receiver.GetLastEpoch();
  const boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch ? epoch->GetSolution() : nullptr;
  if (!solution || !solution->HasData(WQRM::kFlagDataLinks)) return;
  const std::vector<WQRM::DataLinkRecord>& links = solution->GetDataLinks();
  if (links.empty()) return;
  if (const WQRM::DataLinkRecord* link = FirstWorkingLink(links)) {
    wchar_t quality[32];
    std::swprintf(quality, sizeof quality / sizeof quality[0], L"%.0lf", link->value);
    info.quality = quality;
    info.messagesCount = std::to_wstring(link->value2);
    info.elapsedTime = std::to_wstring(link->value1);
  }
  info.elapsedTime = CorrectionAgeText(solution->GetRecord().GetCorrectionAge(), info.elapsedTime);
}

}  // namespace

std::wstring CorrectionAgeText(double age, const std::wstring& linkAge) {
  if (!std::isfinite(age)) return linkAge;
  return std::to_wstring(static_cast<long long>(std::trunc(age + 0.1)));
}

const WQRM::DataLinkRecord* FirstWorkingLink(const std::vector<WQRM::DataLinkRecord>& links) {
  for (const WQRM::DataLinkRecord& link : links)
    if (link.value > 0.0 && link.value1 < kStaleAgeSeconds) return &link;
  return nullptr;
}

std::wstring WithoutPrefix(const std::wstring& format, const std::wstring& word, std::size_t width) {
  const std::wstring prefix = word + L" - ";
  // The formats' own words are this long; a translation of another length leaves the text whole.
  if (prefix.size() != width || format.compare(0, width, prefix) != 0) return format;
  return format.substr(width);
}

int UhfPowerIndex(int modemType) {
  return ParseInt(Settings::GetValueTextById(modemType == kHighPowerModem ? "Stng/Communication/UHFModem/OutputPowerHigh"
                                                                          : "Stng/Communication/UHFModem/OutputPower"));
}

void FillReceiverLinkInfo(ReceiverLinkInfo& info) {
  info = ReceiverLinkInfo();
  static const Link kLinks[] = {
      {"Stng/Gnss/ReceiveData/UHFModemFormat", IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_UHFRECEIVE, "UHF"},
      {"Stng/Gnss/ReceiveData/GSMFormat", IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_GSM, "GSM"},
      {"Stng/Gnss/ReceiveData/BluetoothFormat", IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_BLUETOOTH, "Bluetooth"},
  };
  std::wstring format;
  bool found = false;
  for (const Link& link : kLinks) {
    const std::wstring value = Settings::GetValueTextById(link.setting);
    if (value == kNone) continue;
    format = value;
    info.image = link.image;
    info.linkName = link.name;
    found = true;
    break;
  }
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  if (!found && devices != nullptr) {
    const int kind = devices->GetInternetConnectionType();
    if (kind == kLocalNetwork || kind == kMobileData) {
      if (kind == kMobileData) {
        info.image = IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_GSM;
        info.linkName = "GPRS";
      } else if (devices->GetSystemState().lanLink.load() != 0) {
        info.image = IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_ETHERNET;
        info.linkName = "Ethernet";
      } else {
        info.image = IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_WIFI;
        info.linkName = "WiFi";
      }
      format = Tr(L"RTN");
      info.ggaEnabled = Settings::GetValueBoolById("Stng/Vrs/NetworkServices/ntrip_client/settings/NMEAGGA/isEnabled");
      WQNetworkServiceManager* network = devices->GetNetworkServiceManager();
      info.ggaSent = network != nullptr && network->GetGgaSentFlag() != 0;
    }
  }
  info.format = WithoutPrefix(WithoutPrefix(format, Tr(L"RTK"), 6), Tr(L"DGPS"), 7);
  info.extrapolation = Settings::GetValueTextById("Stng/Gnss/ReceiveData/Extrapolate");
  FillLinkStatistics(info);
}

void FillTransmitterLinkInfo(TransmitterLinkInfo& info) {
  info = TransmitterLinkInfo();
  std::wstring format;
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  const std::wstring uhf = Settings::GetValueTextById("Stng/Gnss/TransmitData/UHFModemFormat");
  const std::wstring gsm = Settings::GetValueTextById("Stng/Gnss/TransmitData/GSMFormat");
  const std::wstring bluetooth = Settings::GetValueTextById("Stng/Gnss/TransmitData/BluetoothFormat");
  if (uhf != kNone) {
    format = uhf;
    info.image = IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_UHFTRANSMIT;
    info.linkName = "UHF";
    const int modemType = devices != nullptr ? devices->GetUhfModemType() : 0;
    info.power = std::to_wstring(SURVEY::DbmToMilliwatts(UhfPowerIndex(modemType))) + L"\n" + Tr(L"mW");
    const long long sent = devices != nullptr ? devices->GetSystemState().uhfTransmittedBytes.load() : 0;
    info.messagesCount = std::to_wstring(sent);
  } else if (gsm != kNone) {
    format = gsm;
    info.image = IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_GSM;
    info.linkName = "GSM";
  } else if (bluetooth != kNone) {
    format = bluetooth;
    info.image = IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_BLUETOOTH;
    info.linkName = "Bluetooth";
  } else {
    format = Tr(L"RTN");
  }
  info.format = WithoutPrefix(format, Tr(L"RTK"), 6);
}

}  // namespace ActionScreen
