/*
 * Brings the UHF radio settings to the modem that is current at the moment a mapper runs. Most
 * mappers are generated from one template and only fetch the modem and pass it to a
 * settings-bridge function; the frequency mapper checks its value and calls the modem itself. Two
 * further functions serve the receive and transmit format mappers, which call them before the
 * receiver's port is updated. No modem is kept between runs, so a replaced one is picked up at the
 * next change.
 */
#include "SettingMappers/RadioMappers.h"

#include "Core/Ports/ReceiverPorts.h"
#include "DeviceManager/Wiring/CurrentUhfModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "SettingMappers/MapperSupport.h"
#include "Settings/Mappers/SettingMapper.h"
#include "Utils/Text/TextConversion.h"

namespace SettingMappers {
namespace {

using Settings::SettingMapper;

// Returns a shared pointer by value, so the caller's copy keeps the modem alive through its call
// even if another becomes current meanwhile. An empty pointer has already been logged under the
// mapper's name, so callers just skip their work.
std::shared_ptr<WQUhfModem> ModemFor(const std::string& mapper) {
  std::shared_ptr<WQUhfModem> modem = UhfSettingsBridge::CurrentUhfModem();
  if (!modem) LogOnce(mapper, "no UHF modem, the setting is not applied");
  return modem;
}

// A mapper that hands the current modem to one bridge operation.
template <void (*Apply)(WQUhfModem&)>
class BridgeMapper : public SettingMapper {
 public:
  explicit BridgeMapper(const char* name) : name_(name) {}
  std::string GetName() const override { return name_; }
  void Execute() override {
    // The bridge function receives the modem alone, neither the changed setting nor its value, so
    // one function can serve several settings.
    if (const std::shared_ptr<WQUhfModem> modem = ModemFor(name_)) Apply(*modem);
  }

 private:
  const char* name_;
};

class UhfFrequencyMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "UhfFrequencyMapper"; }
  void Execute() override {
    // The number is only a test here and is then dropped: text that does not parse is logged and
    // stops before a modem is looked up, while valid text is sent on unconverted apart from its
    // encoding.
    if (InputInt(*this) == kNoInt) return LogOnce(GetName(), "the setting holds no number");
    // The radio gets the setting's own text, as the receiver start's link apply hands it over.
    if (const std::shared_ptr<WQUhfModem> modem = ModemFor(GetName())) modem->SetFrequencyAsync(Util::WideToUtf8(InputText(*this)));
  }
};

// Makes a class with a default constructor whose logged name is the class name itself. #Class
// yields a string literal, which lives as long as the program, so the base may keep the bare
// pointer.
#define YQ_BRIDGE_MAPPER(Class, Function)                       \
  class Class : public BridgeMapper<&UhfSettingsBridge::Function> { \
   public:                                                       \
    Class() : BridgeMapper(#Class) {}                            \
  };
// The function is fixed at compile time, so each line is a distinct type. The protocol type and
// protocol settings mappers call the same function and differ only in the name they log.
YQ_BRIDGE_MAPPER(UhfOutputPowerMapper, ApplyUhfOutputPower)
YQ_BRIDGE_MAPPER(UhfOutputPowerHighMapper, ApplyUhfOutputPowerHigh)
YQ_BRIDGE_MAPPER(UhfOutputPowerLXMapper, ApplyUhfOutputPower404)
YQ_BRIDGE_MAPPER(UhfProtocolTypeMapper, ApplyUhfProtocolSettings)
YQ_BRIDGE_MAPPER(UhfProtocolSettingsMapper, ApplyUhfProtocolSettings)
YQ_BRIDGE_MAPPER(UhfRepeaterMapper, ApplyUhfRepeaterSetting)
YQ_BRIDGE_MAPPER(UhfAntennaTypeMapper, ApplyUhfAntennaType)
#undef YQ_BRIDGE_MAPPER

}  // namespace

// The format is read by its setting id, so the result does not depend on which mapper calls; the
// name serves only the log line. Returns false when there is no modem, true once the format has
// been set and applied, which does not tell whether the radio accepted it.
bool ApplyUhfReceiveFormatToModem(const std::string& mapper) {
  const std::shared_ptr<WQUhfModem> modem = ModemFor(mapper);
  if (!modem) return false;
  modem->SetReceiveFormat(ReceiverPortModeFromName(SettingText("Stng/Gnss/ReceiveData/UHFModemFormat")));
  // Must follow SetReceiveFormat, as it takes no argument and works from what the modem already
  // holds.
  modem->ApplyReceiveFormat();
  return true;
}

// Also runs when the UHF period changes, because the transmit mapper is registered for both
// settings. Reading the format by id matters here: the mapper's own input would then be the
// period. The name is translated by the output table, not by the input one used for receiving.
bool ApplyUhfTransmitFormatToModem(const std::string& mapper) {
  const std::shared_ptr<WQUhfModem> modem = ModemFor(mapper);
  if (!modem) return false;
  modem->SetTransmitFormat(ReceiverOutputSetFromName(SettingText("Stng/Gnss/TransmitData/UHFModemFormat")));
  modem->ApplyTransmitFormat();
  return true;
}

std::vector<ReceiverRegistration> UhfModemRegistrations() {
  // Descriptive text shared by the protocol entries. ListedMappers does not read the operation
  // field, so changing this string does not change what runs; the mapper class in each entry
  // decides that.
  const char* const protocol = "ApplyUhfProtocolSettings";
  // Every UHF mapper runs on a change of its setting only: at a receiver start the GNSS board
  // controller applies frequency, output power and protocol to the modem in one go.
  return {
      RadioEntry<UhfFrequencyMapper>("Stng/Communication/UHFModem/Frequency", "UhfFrequencyMapper", "SetFrequencyAsync", true),
      RadioEntry<UhfOutputPowerMapper>("Stng/Communication/UHFModem/OutputPower", "UhfOutputPowerMapper", "ApplyUhfOutputPower",
                                       true),
      RadioEntry<UhfOutputPowerHighMapper>("Stng/Communication/UHFModem/OutputPowerHigh", "UhfOutputPowerHighMapper",
                                      "ApplyUhfOutputPowerHigh", true),
      RadioEntry<UhfOutputPowerLXMapper>("Stng/Communication/UHFModem/OutputPowerLX", "UhfOutputPowerLXMapper",
                                    "ApplyUhfOutputPower404", true),
      RadioEntry<UhfProtocolTypeMapper>("Stng/Communication/UHFModem/ProtocolType", "UhfProtocolTypeMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/KelvoProtocol/Modulation", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/KelvoProtocol/ChannelSpacing/ChannelSpacingDBPSK",
                                       "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/KelvoProtocol/FEC", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/KelvoProtocol/Scrambling", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/KelvoProtocol/CallSign", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/TrimbleProtocol/ChannelSpacing/ChannelSpacingDMSK",
                                       "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/TrimbleProtocol/FEC", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/TrimbleProtocol/Scrambling", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/PacificCrestProtocol/Modulation", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/PacificCrestProtocol/ChannelSpacing/ChannelSpacingDMSK",
                                       "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/PacificCrestProtocol/FEC", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/PacificCrestProtocol/Scrambling", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/PacificCrestProtocol/EOTCharacter", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/SatelProtocol/ChannelSpacing/ChannelSpacing4FSK",
                                       "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/SatelProtocol/FEC", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfProtocolSettingsMapper>("Stng/Communication/UHFModem/SatelProtocol/Scrambling", "UhfProtocolSettingsMapper", protocol, true),
      RadioEntry<UhfRepeaterMapper>("Stng/Communication/UHFModem/KelvoProtocol/TransmitViaRepeater", "UhfRepeaterMapper",
                               "ApplyUhfRepeaterSetting", true),
      RadioEntry<UhfAntennaTypeMapper>("Stng/Communication/UHFModem/AntennaType", "UhfAntennaTypeMapper", "ApplyUhfAntennaType", true),
  };
}

}  // namespace SettingMappers
