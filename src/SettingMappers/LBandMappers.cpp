/*
 * Passes the L-band settings to the L-band modem as single values. A mapper converts its input,
 * gives up with a log line if the text is unusable, and then asks LBandFor for the modem, which is
 * null unless the L-band module is the current UHF modem. The data output and the three message
 * switches are different: they ignore their own input and send one mask built from all four stored
 * settings.
 */
#include "SettingMappers/RadioMappers.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/UHFModem/WQLBandModem.h"
#include "SettingMappers/MapperSupport.h"
#include "Settings/Mappers/SettingMapper.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceModel/UHF_Model/UhfModelConstants.h"
#include "Utils/Text/TextConversion.h"

namespace SettingMappers {
namespace {

using Settings::SettingMapper;

const std::string kRoot = "Stng/Communication/LBand/";

// The L-band lines go through the UHF modem's port: only the L-band module (type 3) gets them.
WQLBandModem* LBandFor(const std::string& mapper) {
  WQKP4DeviceManager* manager = DeviceManagerFor(mapper);
  if (!manager) return nullptr;
  WQLBandModem* lband = manager->GetLBandModem();
  if (!lband) {
    LogOnce(mapper, "no L-band modem, the setting is not applied");
    return nullptr;
  }
  // Having an L-band modem object is not enough: the manager's current modem type must match too,
  // otherwise the lines would go to another radio on the shared port.
  if (manager->GetUhfModemType() != UHF_MODEL::LBandModem) {
    LogOnce(mapper, "the UHF modem is no L-band module, the setting is not applied");
    return nullptr;
  }
  return lband;
}

// A message switch changed while "Raw Data" is chosen keeps the raw output.
int MessageMask() {
  // The output choice is compared exactly with "Raw Data"; with any other text the three switches
  // decide the mask. All four values are read from the store at each call, so it does not matter
  // which of the settings started the mapper.
  return LBandOutputMask(Settings::GetValueTextById(kRoot + "DataOutput") == L"Raw Data",
                         Settings::GetValueBoolById(kRoot + "FrameMessage"),
                         Settings::GetValueBoolById(kRoot + "DataMessage"), Settings::GetValueBoolById(kRoot + "StatusMessage"));
}

class OnFrequency : public SettingMapper {
 public:
  std::string GetName() const override { return "OnFrequency"; }
  void Execute() override {
    const int hz = InputInt(*this);
    // The check comes before the modem lookup, so an unreadable frequency is reported as such even
    // when no modem is there, and the marker value is not sent.
    if (hz == kNoInt) return LogOnce(GetName(), "the setting holds no number");
    if (WQLBandModem* lband = LBandFor(GetName())) lband->SetFrequency(hz);
  }
};

class OnLinkID : public SettingMapper {
 public:
  std::string GetName() const override { return "OnLinkID"; }
  void Execute() override {
    const int id = InputInt(*this);
    if (id == kNoInt) return LogOnce(GetName(), "the setting holds no number");
    if (WQLBandModem* lband = LBandFor(GetName())) lband->SetLinkId(id);
  }
};

class OnRate : public SettingMapper {
 public:
  std::string GetName() const override { return "OnRate"; }
  void Execute() override {
    // The signal type is derived from the rate's text, with 0 standing for a rate that is not
    // known. The modem takes the number as text.
    const int type = WQLBandModem::SignalTypeFromRate(InputText(*this));
    if (type == 0) return LogOnce(GetName(), "the setting names no rate");
    if (WQLBandModem* lband = LBandFor(GetName())) lband->SetSignalType(std::to_string(type));
  }
};

class OnAntennaPower : public SettingMapper {
 public:
  std::string GetName() const override { return "OnAntennaPower"; }
  void Execute() override {
    // Only the input text "on" sends "1"; an empty or different text switches the antenna power
    // off.
    if (WQLBandModem* lband = LBandFor(GetName())) lband->SetAntennaPower(InputBool(*this) ? "1" : "0");
  }
};

class OnDataOutput : public SettingMapper {
 public:
  std::string GetName() const override { return "OnDataOutput"; }
  void Execute() override {
    if (WQLBandModem* lband = LBandFor(GetName())) lband->SetMessage(std::to_string(MessageMask()));
  }
};

// The three message switches share the mask.
template <int Which>
class OnMessage : public SettingMapper {
 public:
  std::string GetName() const override {
    // The parameter only selects the name and plays no part in the mask. Its values 1, 2 and 4 in
    // the registrations match the bits in LBandOutputMask; a value other than 1 or 2 gets the
    // status name.
    return Which == 1 ? "OnFrameMessage" : Which == 2 ? "OnDataMessage" : "OnStatusMessage";
  }
  void Execute() override {
    if (WQLBandModem* lband = LBandFor(GetName())) lband->SetMessage(std::to_string(MessageMask()));
  }
};

}  // namespace

// Each switch has its own bit, so the sum is unique for a combination: frame and status give 1 + 4
// = 5, all three give 7. Raw data gives 0 whatever the switches say, the same mask as with all
// three off.
int LBandOutputMask(bool rawData, bool frame, bool data, bool status) {
  if (rawData) return 0;
  return (frame ? 1 : 0) + (data ? 2 : 0) + (status ? 4 : 0);
}

std::vector<ReceiverRegistration> LBandRegistrations() {
  // "Stng/Communication/LBand/Scrambl" has no mapper. The message switches run on a change only:
  // at a receiver start the data output sends the mask once.
  return {
      RadioEntry<OnFrequency>("Stng/Communication/LBand/Frequency", "OnFrequency", "WQLBandModem::SetFrequency"),
      RadioEntry<OnLinkID>("Stng/Communication/LBand/LinkID", "OnLinkID", "WQLBandModem::SetLinkId"),
      RadioEntry<OnRate>("Stng/Communication/LBand/LBandMod", "OnRate", "WQLBandModem::SetSignalType"),
      RadioEntry<OnAntennaPower>("Stng/Communication/LBand/AntennaPower", "OnAntennaPower", "WQLBandModem::SetAntennaPower"),
      RadioEntry<OnDataOutput>("Stng/Communication/LBand/DataOutput", "OnDataOutput", "WQLBandModem::SetMessage"),
      RadioEntry<OnMessage<2>>("Stng/Communication/LBand/DataMessage", "OnDataMessage", "WQLBandModem::SetMessage", true),
      RadioEntry<OnMessage<1>>("Stng/Communication/LBand/FrameMessage", "OnFrameMessage", "WQLBandModem::SetMessage", true),
      RadioEntry<OnMessage<4>>("Stng/Communication/LBand/StatusMessage", "OnStatusMessage", "WQLBandModem::SetMessage", true),
  };
}

}  // namespace SettingMappers
