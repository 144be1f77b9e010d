#pragma once
// The GNSS board as an upgradable application of the software update: its application id by
// board revision, whether an upgrade is allowed, the installed version, and the three phases
// (prepare: take the receiver out of service, switch the board off, read the stored archive;
// run: load the images through the boot loader while the board powers up; post-upgrade: wait
// for the receiver and clean its NVRAM after a good load).

#include "Upgradable/WQKP4CUpgradable.h"
#include "ReceiverServices/Firmware/FirmwareArchive.h"
#include "ReceiverServices/Firmware/FirmwareLine.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Firmware {

// What the upgrade needs of the receiver device.
class IUpgradeReceiver {
 public:
  virtual ~IUpgradeReceiver() = default;
  // -1 when the board reported none.
  virtual int BoardRevision() = 0;
  virtual Util::CVersion FirmwareVersion() = 0;
  // Marks the receiver as updating and disconnects it; Stop lets its controller connect again.
  virtual void StartUpdatingFirmware() = 0;
  virtual void StopUpdatingFirmware() = 0;
  // The command port opened again at its own address; null when it did not open.
  virtual IFirmwareLine* ReopenCommandPort() = 0;
  virtual bool IsConnected() = 0;
  virtual bool CleanNVRAM() = 0;
};

// What the prepare reads of an application part in the repository.
struct StoredApplicationPart {
  bool found = false;
  std::int64_t size = 0;
  bool inStorage = false;
  // The full path of the named file in the part's storage folder; empty when it has none.
  std::function<std::string(const std::wstring& name)> filePath;
};

// One archive file standing for a stored part (a package named by hand, outside the repository):
// found and in storage when the file exists, with the file's size; every name gives its path.
StoredApplicationPart PartOfArchive(const std::string& zipPath);

struct ReceiverApplicationConfig {
  std::function<IUpgradeReceiver*()> receiver;
  // Switches the GNSS board; false when there is no power board or it refused the switch.
  std::function<bool(bool on)> power;
  std::function<bool()> available;
  // Reads an on/off setting by its path.
  std::function<bool(const std::string& path)> setting;
  // The repository's part of the application with that id (found false when it has none).
  std::function<StoredApplicationPart(const std::wstring& applicationId)> findPart;
  // Destination and repository size of an application part.
  std::function<SizeRequired(const WQDom::DomainModelNS::ApplicationNS::Application&)> requiredSize;
  std::function<void()> beep;
  IFirmwareClock* clock = nullptr;
  LogSink log;
};

class WQReceiverApplication final : public WQKP4CUpgradable {
 public:
  static const std::wstring kUnknownId;
  static const std::wstring kIdBeforeRevision4;
  static const std::wstring kIdFromRevision4;
  static const char* const kUpdateSettingPath;

  // Throws when a callback the phases need is missing; null unless the program controls the
  // board directly (controlling mode 1).
  static std::shared_ptr<WQReceiverApplication> Create(const ReceiverApplicationConfig& config, int controllingMode);
  // True for the 16-byte form of either GUID id.
  static bool IsApplicationId(const std::uint8_t (&uuid)[16]);
  // The same test as the kind test of the receiver firmware.
  static bool IsReceiverApplication(boost::uuids::uuid uuid);

  WQReceiverApplication(const WQReceiverApplication&) = delete;
  WQReceiverApplication& operator=(const WQReceiverApplication&) = delete;

  const std::wstring& GetApplicationUuid() const override;
  SizeRequired GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) override;
  InstalledVersion GetInstalledVersion() override;
  bool IsUpdateEnabled() override;
  ExtraInfo GetExtraInfo() override { return {}; }
  int DoPrepareUpgrade() override;
  int DoUpgrade() override;
  int DoPostUpgrade() override;
  int ClearPreparedFile() override { return 0; }

  const FirmwareArchive& Archive() const { return archive_; }

 private:
  explicit WQReceiverApplication(const ReceiverApplicationConfig& config);
  void Note(const std::string& text) const { log_(text); }

  ReceiverApplicationConfig config_;
  IFirmwareClock& clock_;
  LogSink log_;
  FirmwareArchive archive_;
};

}  // namespace Firmware
