/*
 * Applies the FQ915 settings to the current UHF modem. A mapper reads its own input or gathers a
 * whole group of stored values, checks the numbers or names that could be unusable, and only then
 * fetches the modem and passes everything on in one call. Because a setup travels as a whole, the
 * settings of one group share a mapper class, and a change of one of them sends the others again
 * with their stored values. The registration list at the end ties the setting ids to these
 * classes.
 */
#include "SettingMappers/RadioMappers.h"

#include "DeviceManager/Wiring/CurrentUhfModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "SettingMappers/MapperSupport.h"
#include "Settings/Mappers/SettingMapper.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceModel/UHF_Model/UhfModelConstants.h"
#include "Utils/Text/TextConversion.h"

namespace SettingMappers {
namespace {

using Settings::SettingMapper;

// The helpers below append the child's name directly, so the trailing slash is needed: "Region"
// becomes "Stng/Communication/FQ915/Region".
const std::string kRoot = "Stng/Communication/FQ915/";

// The hopping module's commands mean nothing to the other radios: only a type 2 modem gets them.
std::shared_ptr<WQUhfModem> Fq915ModemFor(const std::string& mapper) {
  std::shared_ptr<WQUhfModem> modem = UhfSettingsBridge::CurrentUhfModem();
  // A modem without a model counts as no modem.
  if (!modem || !modem->GetModel()) {
    LogOnce(mapper, "no UHF modem, the setting is not applied");
    return nullptr;
  }
  // The type is asked of the modem's host, not of the modem object, and a mismatch gets its own
  // log text, so both causes can show up in the log for the same mapper.
  if (modem->GetHost().GetUhfModemType() != UHF_MODEL::Fq915Modem) {
    LogOnce(mapper, "the UHF modem is no FQ915 module, the setting is not applied");
    return nullptr;
  }
  return modem;
}

// These three read stored settings by their path under the root, not the mapper's input. That lets
// a mapper started by one setting collect the others of its group.
std::string Text(const std::string& child) { return Util::WideToUtf8(Settings::GetValueTextById(kRoot + child)); }
int Int(const std::string& child) { return Settings::GetValueIntById(kRoot + child); }
bool On(const std::string& child) { return Settings::GetValueBoolById(kRoot + child); }

// Each of the two timing settings has its own mapper; either passes both times, as the radio
// takes them in one command. The model only keeps them, so whichever modem is current gets them.
class Fq915TimingMapper : public SettingMapper {
 public:
  void Execute() override {
    const std::shared_ptr<WQUhfModem> modem = UhfSettingsBridge::CurrentUhfModem();
    // LogOnce returns nothing, so returning its call simply ends Execute after the log line. The
    // mappers below leave in the same way.
    if (!modem || !modem->GetModel()) return LogOnce(GetName(), "no UHF modem, the setting is not applied");
    modem->GetModel()->SetFq915Timing(Int("CmdSwitching"), Int("RssiReading"));
  }
};

// The two timing classes differ in name only; the name keeps their log lines apart, since LogOnce
// remembers texts per mapper.
class CmdSwitching : public Fq915TimingMapper {
 public:
  std::string GetName() const override { return "CmdSwitching"; }
};

class RssiReading : public Fq915TimingMapper {
 public:
  std::string GetName() const override { return "RssiReading"; }
};

class Fq915RegionMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "Fq915RegionMapper"; }
  void Execute() override {
    const int region = Fq915RegionFromName(InputText(*this));
    // An unknown name ends here, before the modem is looked up, so -1 is not passed on as a region
    // code.
    if (region < 0) return LogOnce(GetName(), "the setting names no region");
    if (const std::shared_ptr<WQUhfModem> modem = Fq915ModemFor(GetName())) modem->SetFQ915Region(region);
  }
};

// The USA and Australia regions: power, hop rules, FEC and scrambling in one setup.
template <bool Usa>
class Fq915HoppingMapper : public SettingMapper {
 public:
  std::string GetName() const override { return Usa ? "Fq915UsaMapper" : "Fq915AustraliaMapper"; }
  void Execute() override {
    // The flag picks both the group and the name of the hop rules: "USARegion/FHopRules" or
    // "AustraliaRegion/FHopRulesAust". The other three children have the same names in both
    // groups, so a renamed child must be changed for both regions.
    const std::string group = Usa ? "USARegion/" : "AustraliaRegion/";
    const int rules = Int(group + (Usa ? "FHopRules" : "FHopRulesAust"));
    // kNoInt marks a text that is no number; stopping here keeps that marker from going out as a
    // hop rule.
    if (rules == kNoInt) return LogOnce(GetName(), "the hop rules hold no number");
    if (const std::shared_ptr<WQUhfModem> modem = Fq915ModemFor(GetName()))
      modem->ApplyFQ915HoppingSettings(Text(group + "OutputPower"), rules, On(group + "FEC"), On(group + "Scrambling"));
  }
};

class Fq915EuropeMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "Fq915EuropeMapper"; }
  void Execute() override {
    const int rx = Int("EuropeRegion/FrequencyRx");
    const int tx = Int("EuropeRegion/FrequencyTx");
    // One unreadable frequency stops the whole setup, since both go out in the same call; the
    // power, FEC and scrambling are then not sent either.
    if (rx == kNoInt || tx == kNoInt) return LogOnce(GetName(), "a frequency holds no number");
    // The power of the transmit frequency's sub-band, the one the Europe screen offers: a sub-band
    // allows less than the band's own list. Out of the band the module refuses the frequency
    // anyway; the band's own power goes with it.
    const char* power = UhfSettingsBridge::Fq915EuropeOutputPowerSetting(tx);
    // The bridge gives the full id of the sub-band's power setting, so it is read without the root
    // prefix. A null result, for a transmit frequency outside the sub-bands, falls back to
    // "EuropeRegion/OutputPower" through Text, which adds the prefix.
    const std::string powerText =
        power ? Util::WideToUtf8(Settings::GetValueTextById(power)) : Text("EuropeRegion/OutputPower");
    if (const std::shared_ptr<WQUhfModem> modem = Fq915ModemFor(GetName()))
      modem->ApplyFQ915EuropeSettings(rx, tx, powerText, On("EuropeRegion/FEC"), On("EuropeRegion/Scrambling"));
  }
};

class Fq915SpacingMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "Fq915SpacingMapper"; }
  void Execute() override {
    // The spacing is sent by itself, apart from the Europe setup, so a change of it does not
    // repeat the frequencies.
    if (const std::shared_ptr<WQUhfModem> modem = Fq915ModemFor(GetName()))
      modem->SetChannelSpacing(UhfSettingsBridge::SpacingFromText(InputText(*this)));
  }
};

}  // namespace

// The comparison is exact, including upper and lower case: "USA" gives 1, while "usa" gives -1,
// which the region mapper treats as no region.
int Fq915RegionFromName(const std::wstring& name) {
  if (name == L"Europe") return 0;
  if (name == L"USA") return 1;
  if (name == L"Australia") return 2;
  return -1;
}

// Entries that end in true run on a change only. In each group that shares a setup one entry lacks
// it, such as USARegion/OutputPower or EuropeRegion/FrequencyRx, so a receiver start sends the
// setup once instead of once per setting. A new setting of such a group needs the flag too.
std::vector<ReceiverRegistration> Fq915Registrations() {
  return {
      RadioEntry<CmdSwitching>("Stng/Communication/FQ915/CmdSwitching", "CmdSwitching", "SetFq915Timing"),
      RadioEntry<RssiReading>("Stng/Communication/FQ915/RssiReading", "RssiReading", "SetFq915Timing", true),
      RadioEntry<Fq915RegionMapper>("Stng/Communication/FQ915/Region", "Fq915RegionMapper", "SetFQ915Region"),
      RadioEntry<Fq915HoppingMapper<true>>("Stng/Communication/FQ915/USARegion/OutputPower", "Fq915UsaMapper", "ApplyFQ915HoppingSettings"),
      RadioEntry<Fq915HoppingMapper<true>>("Stng/Communication/FQ915/USARegion/FHopRules", "Fq915UsaMapper", "ApplyFQ915HoppingSettings", true),
      RadioEntry<Fq915HoppingMapper<true>>("Stng/Communication/FQ915/USARegion/FEC", "Fq915UsaMapper", "ApplyFQ915HoppingSettings", true),
      RadioEntry<Fq915HoppingMapper<true>>("Stng/Communication/FQ915/USARegion/Scrambling", "Fq915UsaMapper", "ApplyFQ915HoppingSettings", true),
      RadioEntry<Fq915HoppingMapper<false>>("Stng/Communication/FQ915/AustraliaRegion/OutputPower", "Fq915AustraliaMapper",
                                       "ApplyFQ915HoppingSettings"),
      RadioEntry<Fq915HoppingMapper<false>>("Stng/Communication/FQ915/AustraliaRegion/FHopRulesAust", "Fq915AustraliaMapper",
                                       "ApplyFQ915HoppingSettings", true),
      RadioEntry<Fq915HoppingMapper<false>>("Stng/Communication/FQ915/AustraliaRegion/FEC", "Fq915AustraliaMapper",
                                       "ApplyFQ915HoppingSettings", true),
      RadioEntry<Fq915HoppingMapper<false>>("Stng/Communication/FQ915/AustraliaRegion/Scrambling", "Fq915AustraliaMapper",
                                       "ApplyFQ915HoppingSettings", true),
      RadioEntry<Fq915EuropeMapper>("Stng/Communication/FQ915/EuropeRegion/FrequencyRx", "Fq915EuropeMapper", "ApplyFQ915EuropeSettings"),
      RadioEntry<Fq915EuropeMapper>("Stng/Communication/FQ915/EuropeRegion/FrequencyTx", "Fq915EuropeMapper", "ApplyFQ915EuropeSettings", true),
      RadioEntry<Fq915EuropeMapper>("Stng/Communication/FQ915/EuropeRegion/OutputPower", "Fq915EuropeMapper", "ApplyFQ915EuropeSettings", true),
      RadioEntry<Fq915EuropeMapper>("Stng/Communication/FQ915/EuropeRegion/OutputPowerA", "Fq915EuropeMapper", "ApplyFQ915EuropeSettings", true),
      RadioEntry<Fq915EuropeMapper>("Stng/Communication/FQ915/EuropeRegion/OutputPowerB", "Fq915EuropeMapper", "ApplyFQ915EuropeSettings", true),
      RadioEntry<Fq915SpacingMapper>("Stng/Communication/FQ915/EuropeRegion/ChannelSpacingEurope", "Fq915SpacingMapper", "SetChannelSpacing"),
      RadioEntry<Fq915EuropeMapper>("Stng/Communication/FQ915/EuropeRegion/FEC", "Fq915EuropeMapper", "ApplyFQ915EuropeSettings", true),
      RadioEntry<Fq915EuropeMapper>("Stng/Communication/FQ915/EuropeRegion/Scrambling", "Fq915EuropeMapper", "ApplyFQ915EuropeSettings", true),
  };
}

}  // namespace SettingMappers
