#include "ReceiverServices/Firmware/WQReceiverApplication.h"

#include "ReceiverServices/Firmware/FirmwareLoader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <stdexcept>

namespace Firmware {

const std::wstring WQReceiverApplication::kUnknownId = L"UNKNOWN_GNSS_ID";
const std::wstring WQReceiverApplication::kIdBeforeRevision4 = L"081146D4-C304-4A0A-B3B2-49FC79C212B8";
const std::wstring WQReceiverApplication::kIdFromRevision4 = L"59B4146F-6E04-4B0A-BA55-05261BB335EE";
const char* const WQReceiverApplication::kUpdateSettingPath = "Stng/Support/UpdateFirmware/GnssFirmware";

namespace {

// The 16 bytes of a GUID text in the order of its hexadecimal digits.
bool ParseGuid(const std::wstring& text, std::uint8_t (&out)[16]) {
  int n = 0;
  int high = -1;
  for (wchar_t c : text) {
    if (c == L'-') continue;
    int v = -1;
    if (c >= L'0' && c <= L'9') v = c - L'0';
    else if (c >= L'a' && c <= L'f') v = c - L'a' + 10;
    else if (c >= L'A' && c <= L'F') v = c - L'A' + 10;
    if (v < 0 || n >= 16) return false;
    if (high < 0) {
      high = v;
    } else {
      out[n++] = static_cast<std::uint8_t>(high * 16 + v);
      high = -1;
    }
  }
  return n == 16 && high < 0;
}

}  // namespace

StoredApplicationPart PartOfArchive(const std::string& zipPath) {
  StoredApplicationPart part;
  std::error_code error;
  const auto size = std::filesystem::file_size(zipPath, error);
  if (error) return part;
  part.found = true;
  part.inStorage = true;
  part.size = static_cast<std::int64_t>(size);
  part.filePath = [zipPath](const std::wstring&) { return zipPath; };
  return part;
}

std::shared_ptr<WQReceiverApplication> WQReceiverApplication::Create(const ReceiverApplicationConfig& config, int controllingMode) {
  if (!config.receiver || !config.power || !config.available) {
    throw std::runtime_error("Can't create WQReceiverApplication due to incorrect config");
  }
  if (controllingMode != 1) return nullptr;
  return std::shared_ptr<WQReceiverApplication>(new WQReceiverApplication(config));
}

bool WQReceiverApplication::IsApplicationId(const std::uint8_t (&uuid)[16]) {
  for (const std::wstring* id : {&kIdBeforeRevision4, &kIdFromRevision4}) {
    std::uint8_t bytes[16];
    if (ParseGuid(*id, bytes) && std::equal(std::begin(bytes), std::end(bytes), std::begin(uuid))) return true;
  }
  return false;
}

bool WQReceiverApplication::IsReceiverApplication(boost::uuids::uuid uuid) {
  std::uint8_t bytes[16];
  std::copy(uuid.begin(), uuid.end(), bytes);
  return IsApplicationId(bytes);
}

WQReceiverApplication::WQReceiverApplication(const ReceiverApplicationConfig& config)
    : config_(config),
      clock_(config.clock != nullptr ? *config.clock : SystemFirmwareClock()),
      log_(config.log ? config.log : ProgramLogSink()) {}

const std::wstring& WQReceiverApplication::GetApplicationUuid() const {
  IUpgradeReceiver* receiver = config_.receiver();
  const int revision = receiver != nullptr ? receiver->BoardRevision() : -1;
  if (revision == -1) return kUnknownId;
  return revision < 4 ? kIdBeforeRevision4 : kIdFromRevision4;
}

SizeRequired WQReceiverApplication::GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) {
  return config_.requiredSize ? config_.requiredSize(application) : SizeRequired{0, 0};
}

bool WQReceiverApplication::IsUpdateEnabled() {
  return config_.available() && config_.setting && config_.setting(kUpdateSettingPath);
}

InstalledVersion WQReceiverApplication::GetInstalledVersion() {
  if (!IsUpdateEnabled()) return InstalledVersion();
  IUpgradeReceiver* receiver = config_.receiver();
  return receiver != nullptr ? InstalledVersion::Of(receiver->FirmwareVersion()) : InstalledVersion();
}

int WQReceiverApplication::DoPrepareUpgrade() {
  // Everything that can refuse the upgrade is looked at before the receiver or the board is
  // touched: a part with no size or one not (yet) in storage is no package to load.
  const StoredApplicationPart part = config_.findPart ? config_.findPart(GetApplicationUuid()) : StoredApplicationPart();
  if (!part.found || part.size <= 0 || !part.inStorage) return -1;
  const std::string path = part.filePath ? part.filePath(L"firmware.zip") : std::string();
  if (path.empty()) return -1;
  IUpgradeReceiver* receiver = config_.receiver();
  if (receiver == nullptr) return -1;
  Note("GNSS-fw-zip-file:" + path);
  receiver->StartUpdatingFirmware();
  Note("shutting down GnssBoard");
  if (!config_.power(false)) {
    Note("Error: GnssBoard did not switch off");
    // No run follows a failed prepare, and only the run switches the board on: the request to
    // go off is taken back here, or the board could stay off until the next start.
    config_.power(true);
    return -1;
  }
  Note("GnssBoard is down");
  archive_ = FirmwareArchive();
  // The scan's error text is not looked at: an archive without images leaves an empty load
  // list, which the run reports ("Nothing to load").
  archive_.Scan(path);
  for (const char* fragment : {"/_0floader", "/01f_main", "/13f_mcus"}) {
    const std::string name = archive_.FindName(fragment);
    if (name.empty()) continue;
    FirmwareImage image;
    image.Load(path, name);
    if (std::string(fragment) == "/_0floader") image.isRamLoader = true;
    archive_.AddImage(std::move(image));
  }
  // An archive without images still goes on to the run: the board is off now, and the run is
  // what switches it on again (its loader then finds nothing to load and the run fails).
  return 0;
}

int WQReceiverApplication::DoUpgrade() {
  Note("DoUpgrade called");
  IUpgradeReceiver* receiver = config_.receiver();
  IFirmwareLine* line = receiver != nullptr ? receiver->ReopenCommandPort() : nullptr;
  if (line == nullptr || !line->IsOpen()) {
    Note("WQReceiver::DoUpgrade(): cannot reconnect the port");
    // The prepare left the board off; without a load it must still come back for the receiver
    // to be connected again.
    Note("powering on GnssBoard");
    config_.power(true);
    if (receiver != nullptr) receiver->StopUpdatingFirmware();
    return -1;
  }
  bool ok = false;
  {
    FirmwareLoader loader(*line, clock_, archive_, receiver->BoardRevision());
    loader.SetLog(log_);
    if (config_.beep) loader.SetBeep(config_.beep);
    loader.Start();
    clock_.SleepMs(100);
    Note("powering on GnssBoard");
    config_.power(true);
    ok = loader.Wait();
    Note("GetFirmwareManager().Upload exited");
  }
  return ok ? 0 : -1;
}

int WQReceiverApplication::DoPostUpgrade() {
  Note("WQReceiver::DoPostUpgrade()");
  IUpgradeReceiver* receiver = config_.receiver();
  if (receiver == nullptr) return 0;
  receiver->StopUpdatingFirmware();
  Note("WQReceiver::DoPostUpgrade(): waiting for connection");
  for (int i = 0; i < 120; ++i) {
    clock_.SleepMs(1000);
    if (receiver->IsConnected()) {
      Note("WQReceiver::DoPostUpgrade(): connected");
      break;
    }
  }
  Note(receiver->CleanNVRAM() ? "WQReceiver::DoPostUpgrade(): NVRAM cleaned" : "WQReceiver::DoPostUpgrade(): failed to clean NVRAM");
  return 0;
}

}  // namespace Firmware
