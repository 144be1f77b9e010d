/*
 * Carries system-level settings to the parts of the program that act on them: the receiver's data
 * ports, the device and its system state, the logger and the hooks installed by the application.
 * SystemRegistrations pairs setting ids with mapper creators; when a mapper runs, its Execute
 * reads the setting, looks up its target and applies the value, and a missing target ends that
 * step without an error to the caller. The format mappers work in two stages, first the modem or
 * link where there is one, then the receiver's port, and the port update takes no value from them.
 */
#include "SettingMappers/SystemMappers.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "Core/Ports/ReceiverPorts.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/HiddenModeState.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "SettingMappers/MapMetadataMapper.h"
#include "SettingMappers/MapperHooks.h"
#include "SettingMappers/GsmMappers.h"
#include "SettingMappers/MapperSupport.h"
#include "SettingMappers/BluetoothMappers.h"
#include "SettingMappers/RadioMappers.h"
#include "Settings/Mappers/MapperIds.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Text/TextConversion.h"

namespace SettingMappers {
namespace {

using Settings::SettingMapper;

// A receive-data mapper: the source's own device takes the format first (skipped while that
// device does not exist), then the receiver's input port follows the selection.
class ReceiveDataMapper : public SettingMapper {
 public:
  // Both pointers are kept as they are, not copied, so they must outlive the mapper; the
  // subclasses pass string literals. A null device means there is no missing device to report,
  // while name must not be null because GetName builds a string from it.
  ReceiveDataMapper(const char* name, const char* device) : name_(name), device_(device) {}
  std::string GetName() const override { return name_; }
  void Execute() override {
    // Only reports the missing device and does not return: the receiver's port still has to follow
    // the new selection.
    if (device_) LogOnce(name_, std::string("no ") + device_ + ", its input mode is not set");
    if (!ReceiverFor(name_)) return;
    // Takes no format from this mapper, which is why the same base Execute serves every source.
    UpdateReceiverInputPort();
  }

 private:
  const char* name_;
  const char* device_;
};

// The modem takes its format first, then the receiver's port follows.
class ReceiveDataMapperUHF : public ReceiveDataMapper {
 public:
  ReceiveDataMapperUHF() : ReceiveDataMapper("ReceiveDataMapperUHF", nullptr) {}
  void Execute() override {
    ApplyUhfReceiveFormatToModem(GetName());
    // The qualified name calls the base version directly; a plain Execute() would come back here
    // and recurse without end.
    ReceiveDataMapper::Execute();
  }
};
// Hands the port update to the GSM function as a callback instead of calling it afterwards, so
// that function decides when the receiver's port follows. The lambda holds a bare this, so it must
// run while the mapper still exists.
class ReceiveDataMapperGSM : public ReceiveDataMapper {
 public:
  ReceiveDataMapperGSM() : ReceiveDataMapper("ReceiveDataMapperGSM", nullptr) {}
  void Execute() override {
    ApplyGsmFormatsToModem(GetName(), [this] { ReceiveDataMapper::Execute(); });
  }
};
// Needs no Execute of its own: the device text makes the base log the absent adapter and then go
// on to the port.
class ReceiveDataMapperWiFi : public ReceiveDataMapper {
 public:
  ReceiveDataMapperWiFi() : ReceiveDataMapper("ReceiveDataMapperWiFi", "Wi-Fi adapter") {}
};
class ReceiveDataMapperBT : public ReceiveDataMapper {
 public:
  ReceiveDataMapperBT() : ReceiveDataMapper("ReceiveDataMapperBT", nullptr) {}
  // The Bluetooth side gets its format first and the receiver's port second, the same order as for
  // the UHF modem.
  void Execute() override {
    ApplyBluetoothReceiveFormat(GetName());
    ReceiveDataMapper::Execute();
  }
};
class ReceiveDataMapperTCPServer : public ReceiveDataMapper {
 public:
  ReceiveDataMapperTCPServer() : ReceiveDataMapper("ReceiveDataMapperTCPServer", "network server") {}
};
// Has neither a device step nor a log line; a change of this format only updates the receiver's
// input port.
class ReceiveDataMapperRTN : public ReceiveDataMapper {
 public:
  ReceiveDataMapperRTN() : ReceiveDataMapper("ReceiveDataMapperRTN", nullptr) {}
};

// Mirror of ReceiveDataMapper for the output direction, with the same rules for the two pointers
// and the same order: report the device, require a receiver, update the port.
class TransmitDataMapper : public SettingMapper {
 public:
  TransmitDataMapper(const char* name, const char* device) : name_(name), device_(device) {}
  std::string GetName() const override { return name_; }
  void Execute() override {
    if (device_) LogOnce(name_, std::string("no ") + device_ + ", its output mode is not set");
    if (!ReceiverFor(name_)) return;
    UpdateReceiverOutputPort();
  }

 private:
  const char* name_;
  const char* device_;
};

// Registered for both the format and the period of the UHF output. Execute therefore never reads
// its own input, which may be either of the two; the modem function looks the format up by its
// setting id.
class TransmitDataMapperUHF : public TransmitDataMapper {
 public:
  TransmitDataMapperUHF() : TransmitDataMapper("TransmitDataMapperUHF", nullptr) {}
  void Execute() override {
    ApplyUhfTransmitFormatToModem(GetName());
    TransmitDataMapper::Execute();
  }
};
class TransmitDataMapperGSM : public TransmitDataMapper {
 public:
  TransmitDataMapperGSM() : TransmitDataMapper("TransmitDataMapperGSM", nullptr) {}
  void Execute() override {
    // The same callback scheme as on the receive side, with the output port as the step handed
    // over. ApplyGsmFormatsToModem is told the mapper's name but not the direction.
    ApplyGsmFormatsToModem(GetName(), [this] { TransmitDataMapper::Execute(); });
  }
};
class TransmitDataMapperBT : public TransmitDataMapper {
 public:
  TransmitDataMapperBT() : TransmitDataMapper("TransmitDataMapperBT", nullptr) {}
  void Execute() override {
    ApplyBluetoothTransmitFormat(GetName());
    TransmitDataMapper::Execute();
  }
};
class TransmitDataMapperTCPServer : public TransmitDataMapper {
 public:
  TransmitDataMapperTCPServer() : TransmitDataMapper("TransmitDataMapperTCPServer", "network server") {}
};

class RemoteControllingModeMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "RemoteControllingModeMapper"; }
  void Execute() override {
    // Works on a local copy, so the hook that is tested is the one that is called.
    MapperHooks hooks = GetMapperHooks();
    if (!hooks.changeConnectionMode) {
      LogOnce(GetName(), "no connection-mode hook installed");
      return;
    }
    // The comparison is exact, so only "ExternalReceiver" gives 2; any other text, a different
    // spelling included, gives 1.
    hooks.changeConnectionMode(InputText(*this) == L"ExternalReceiver" ? 2 : 1);
  }
};

// Replaces the logger's debug-port output by a port at the address the setting holds.
class DebugLoggingAddressMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "DebugLoggingAddressMapper"; }
  void Execute() override {
    // The old output is taken away before the address is looked at, so an empty address or a port
    // that does not open leaves the logger without a port output instead of still writing to the
    // earlier address.
    Util::Logger::Instance().SetPortSink(nullptr);
    const std::wstring address = InputText(*this);
    if (address.empty()) return;
    // As at the start-up: a port that does not open is dropped, unreported.
    auto port = std::make_shared<BasicPort>();
    // Only a result of 1 counts as open. Otherwise the local shared pointer is the last owner and
    // the port is destroyed on return.
    if (port->Open(address) == 1) Util::Logger::Instance().SetPortSink(port);
  }
};

class TimeTypeMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "TimeTypeMapper"; }
  void Execute() override {
    // Stores a code, not the text: "GPS" becomes 2 and unknown text 0. Without a manager the
    // setting is not even read.
    if (WQKP4DeviceManager* manager = DeviceManagerFor(GetName()))
      manager->GetSystemState().timeType.store(TimeTypeFromName(InputText(*this)));
  }
};

// The service entries of the menus and the screens that act on the devices follow it.
class ExtendedModeMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "ExtendedModeMapper"; }
  void Execute() override {
    // The flag is kept as a number, 1 for on and 0 for off, so the bool is converted here.
    if (WQKP4DeviceManager* manager = DeviceManagerFor(GetName()))
      manager->GetSystemState().serviceMode.store(InputBool(*this) ? 1 : 0);
  }
};

// The hidden service mode is granted by a marker in the receiver's name. This program knows no
// marker's form, so every name counts as one without it: the mode stays off and the update
// screens offer the ordinary level ("Reset" and the update settings). The device's test mode
// follows the same switch, so it is cleared with it.
// The name is also the maps' receiver-name metadata, which follows it as the other metadata
// settings' mappers make their values follow.
class HiddenModeSwitchMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "HiddenModeSwitchMapper"; }
  void Execute() override {
    HiddenModeState& hidden = ProgramHiddenModeState();
    hidden.ApplySwitch(false, false, 0);
    // Read back from the hidden state after ApplySwitch, so the test mode takes the state just set
    // and not the one before it.
    if (WQKP4DeviceManager* manager = DeviceManagerFor(GetName()))
      manager->GetSystemState().testMode.store(hidden.IsOn());
    // Stands outside the manager check: the maps get the receiver's name even when there is no
    // device manager.
    WriteMapMetadata(MapMetadata::ReceiverName, InputText(*this));
  }
};

class Hour24Mapper : public SettingMapper {
 public:
  std::string GetName() const override { return "Hour24Mapper"; }
  void Execute() override {
    if (WQKP4DeviceManager* manager = DeviceManagerFor(GetName())) manager->GetSystemState().hour24.store(InputBool(*this));
  }
};

class ShowInvalidatedAreasMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "ShowInvalidatedAreasMapper"; }
  void Execute() override {
    // As with the connection mode, the hook is copied, tested and then called; without one the
    // change is logged and dropped.
    MapperHooks hooks = GetMapperHooks();
    if (!hooks.setShowInvalidatedAreas) {
      LogOnce(GetName(), "no application hook installed");
      return;
    }
    hooks.setShowInvalidatedAreas(InputBool(*this));
  }
};

class BrightnessMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "BrightnessMapper"; }
  void Execute() override {
    WQKP4DeviceManager* manager = DeviceManagerFor(GetName());
    // The manager can exist without a device, so both are checked before the setting is read.
    if (!manager || !manager->GetDevice()) return;
    const int percent = InputInt(*this);
    // kNoInt marks text that is not a number. Every other value, zero included, goes to the device
    // as read.
    if (percent == kNoInt) return LogOnce(GetName(), "the setting holds no number");
    manager->GetDevice()->SetBrightness(percent);
  }
};

// The device takes the four back LEDs at once, so a change of any one sends all four.
class BackLedsMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "BackLedsMapper"; }
  void Execute() override {
    WQKP4DeviceManager* manager = DeviceManagerFor(GetName());
    if (!manager || !manager->GetDevice()) return;
    // Reads all four settings by id and not through the mapper's input, since the mapper does not
    // know which LED changed. If only red2 is switched on, the call still carries the current
    // values of the other three.
    manager->GetDevice()->SetBackLeds(Settings::GetValueBoolById(kBackLedIds[0]), Settings::GetValueBoolById(kBackLedIds[1]),
                                      Settings::GetValueBoolById(kBackLedIds[2]), Settings::GetValueBoolById(kBackLedIds[3]));
  }
  // The order is that of the SetBackLeds arguments: green1, red1, green2, red2. Swapping two ids
  // would light the wrong LED, and an id must match the one registered in SystemRegistrations or
  // its changes would not arrive here.
  static constexpr const char* kBackLedIds[4] = {"Stng/Orvante/BackLEDs/green1", "Stng/Orvante/BackLEDs/red1",
                                                 "Stng/Orvante/BackLEDs/green2", "Stng/Orvante/BackLEDs/red2"};
};

class AudioVolumeMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "AudioVolumeMapper"; }
  void Execute() override {
    WQKP4DeviceManager* manager = DeviceManagerFor(GetName());
    if (!manager) return;
    // The number is checked before the player is looked up, so a bad value is logged even when
    // there is no audio; a missing player itself is passed over silently.
    const int percent = InputInt(*this);
    if (percent == kNoInt) return LogOnce(GetName(), "the setting holds no number");
    if (IAudioPlayback* audio = manager->GetAudio()) audio->SetVolume(percent);
  }
};

class AudioDeviceMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "AudioDeviceMapper"; }
  void Execute() override {
    // Only the exact text "Dummy Device" turns audio off; any other device name turns it on, and
    // the name itself is not passed on.
    if (WQKP4DeviceManager* manager = DeviceManagerFor(GetName()))
      manager->SetAudioEnabled(InputText(*this) != L"Dummy Device");
  }
};

class CutOffVoltageMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "CutOffVoltageMapper"; }
  void Execute() override {
    WQKP4DeviceManager* manager = DeviceManagerFor(GetName());
    if (!manager || !manager->GetPowerBoard()) return;
    const double volts = InputDouble(*this);
    // Stops NaN as well as both infinities, so the power board is only ever given a finite
    // voltage.
    if (!std::isfinite(volts)) return LogOnce(GetName(), "the setting holds no number");
    manager->GetPowerBoard()->SetCutOffVoltage(volts);
  }
};

// Builds one registration whose creator makes an M. The name is typed separately and not derived
// from M, so the two must be kept in step by hand. atOnce is left at its default of false, so
// mappers listed through here go to the queue.
template <class M>
ReceiverRegistration Entry(const char* id, const char* name, const char* operation, bool changeOnly = false) {
  return {id, name, operation, &Settings::CreateMapper<M>, changeOnly};
}

}  // namespace

// Compares exactly and with regard to case, so "utc" gives 0 like any unknown text. "Local" needs
// no test of its own because it shares that result.
int TimeTypeFromName(const std::wstring& name) {
  if (name == L"UTC") return 1;
  if (name == L"GPS") return 2;
  return 0;
}

std::vector<ReceiverRegistration> SystemRegistrations(SystemGroup group) {
  switch (group) {
    // This group is registered under mask 5, and an entry whose last argument is true is lowered
    // to 1. Of the fourteen entries only the two UHF format ones keep the receiver-start bit, one
    // for the input port and one for the output port.
    case SystemGroup::ReceiveData:
      // The port selection reads every format, so the UHF entries alone run at the receiver
      // start and configure both ports once; the others run when their setting changes.
      return {
          Entry<ReceiveDataMapperUHF>("Stng/Gnss/ReceiveData/UHFModemFormat", "ReceiveDataMapperUHF", "UpdateReceiverInputPort"),
          Entry<ReceiveDataMapperGSM>("Stng/Gnss/ReceiveData/GSMFormat", "ReceiveDataMapperGSM", "UpdateReceiverInputPort", true),
          Entry<ReceiveDataMapperWiFi>("Stng/Gnss/ReceiveData/WIFIFormat", "ReceiveDataMapperWiFi", "UpdateReceiverInputPort", true),
          Entry<ReceiveDataMapperBT>("Stng/Gnss/ReceiveData/BluetoothFormat", "ReceiveDataMapperBT", "UpdateReceiverInputPort", true),
          Entry<ReceiveDataMapperTCPServer>("Stng/Gnss/ReceiveData/TCPServerFormat", "ReceiveDataMapperTCPServer",
                                            "UpdateReceiverInputPort", true),
          Entry<ReceiveDataMapperRTN>("Stng/Gnss/ReceiveData/EthernetFormat", "ReceiveDataMapperRTN", "UpdateReceiverInputPort", true),
          Entry<TransmitDataMapperUHF>("Stng/Gnss/TransmitData/UHFModemFormat", "TransmitDataMapperUHF", "UpdateReceiverOutputPort"),
          Entry<TransmitDataMapperUHF>("Stng/Gnss/TransmitData/UHFModemPeriod", "TransmitDataMapperUHF", "UpdateReceiverOutputPort", true),
          Entry<TransmitDataMapperGSM>("Stng/Gnss/TransmitData/GSMFormat", "TransmitDataMapperGSM", "UpdateReceiverOutputPort", true),
          Entry<TransmitDataMapperGSM>("Stng/Gnss/TransmitData/GSMPeriod", "TransmitDataMapperGSM", "UpdateReceiverOutputPort", true),
          Entry<TransmitDataMapperBT>("Stng/Gnss/TransmitData/BluetoothFormat", "TransmitDataMapperBT", "UpdateReceiverOutputPort", true),
          Entry<TransmitDataMapperBT>("Stng/Gnss/TransmitData/BluetoothPeriod", "TransmitDataMapperBT", "UpdateReceiverOutputPort", true),
          Entry<TransmitDataMapperTCPServer>("Stng/Gnss/TransmitData/TCPServerFormat", "TransmitDataMapperTCPServer",
                                             "UpdateReceiverOutputPort", true),
          Entry<TransmitDataMapperTCPServer>("Stng/Gnss/TransmitData/TCPServerPeriod", "TransmitDataMapperTCPServer",
                                             "UpdateReceiverOutputPort", true),
      };
    // Registered under mask 3, so these run on a change and once when the application's modules
    // exist. The three metadata entries share one name; the template argument decides which value
    // of the maps each of them writes.
    case SystemGroup::CommonSystem:
      return {
          Entry<RemoteControllingModeMapper>("Stng/Common/ConnectionMode", "RemoteControllingModeMapper",
                                             "ChangeConnectionMode hook (2 external, else 1)"),
          Entry<DebugLoggingAddressMapper>(Settings::kDebugPortMapperId, "DebugLoggingAddressMapper",
                                           "logger port output"),
          Entry<ExtendedModeMapper>("Stng/Temporary/System/ExtendedMode", "ExtendedModeMapper",
                                    "SystemState extended mode"),
          Entry<HiddenModeSwitchMapper>("Stng/Gnss/ReceiverName", "HiddenModeSwitchMapper",
                                        "HiddenModeState update level, the maps' receiver name"),
          Entry<MapMetadataMapper<MapMetadata::Organization>>("Stng/Common/System/Organization", "MapMetadataMapper",
                                                              "the maps' organization"),
          Entry<MapMetadataMapper<MapMetadata::Division>>("Stng/Common/System/Division", "MapMetadataMapper",
                                                          "the maps' division"),
          Entry<MapMetadataMapper<MapMetadata::Operator>>("Stng/Common/System/Operator", "MapMetadataMapper",
                                                          "the maps' operator"),
      };
    // The four LED settings each need their own entry, since a registration watches a single id;
    // all lead to the same mapper, which sends the whole set.
    case SystemGroup::DisplayAndTime:
      return {
          Entry<TimeTypeMapper>("Stng/Time/SystemTime/Type", "TimeTypeMapper", "SystemState time type"),
          Entry<Hour24Mapper>("Stng/Time/SystemTime/Hour24", "Hour24Mapper", "SystemState 24-hour flag"),
          Entry<ShowInvalidatedAreasMapper>("Stng/Common/DisplayAudio/ShowInvalidatedAreas", "ShowInvalidatedAreasMapper",
                                            "SetShowInvalidatedAreas hook"),
          Entry<BrightnessMapper>("Stng/Common/DisplayAudio/Brightness", "BrightnessMapper", "WQKP4Device::SetBrightness"),
          Entry<AudioVolumeMapper>("Stng/Common/DisplayAudio/AudioVolume", "AudioVolumeMapper", "IAudioPlayback::SetVolume"),
          Entry<BackLedsMapper>("Stng/Orvante/BackLEDs/green1", "BackLedsMapper", "WQKP4Device::SetBackLeds"),
          Entry<BackLedsMapper>("Stng/Orvante/BackLEDs/red1", "BackLedsMapper", "WQKP4Device::SetBackLeds"),
          Entry<BackLedsMapper>("Stng/Orvante/BackLEDs/green2", "BackLedsMapper", "WQKP4Device::SetBackLeds"),
          Entry<BackLedsMapper>("Stng/Orvante/BackLEDs/red2", "BackLedsMapper", "WQKP4Device::SetBackLeds"),
          Entry<AudioDeviceMapper>("Stng/Common/DisplayAudio/AudioDevice", "AudioDeviceMapper",
                                   "WQKP4DeviceManager::SetAudioEnabled"),
      };
    case SystemGroup::LowPower:
      return {Entry<CutOffVoltageMapper>("Stng/Temporary/LowerPower/CutOffVoltage", "CutOffVoltageMapper",
                                         "WQPowerBoard::SetCutOffVoltage")};
  }
  // Reached only by a value outside the enumerators; ListedMappers registers nothing for an empty
  // list.
  return {};
}

}  // namespace SettingMappers
