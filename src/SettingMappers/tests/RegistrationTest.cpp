// The registrations against a recording factory, and the name tables.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "DeviceManager/HiddenModeState.h"
#include "SettingMappers/OnReceiverWorkStarted.h"
#include "SettingMappers/ReceiverMappers.h"
#include "SettingMappers/RegisterSettingMappers.h"
#include "SettingMappers/SystemMappers.h"
#include "Settings/Mappers/SettingMapper.h"

namespace SettingMappers {
namespace {

struct Registration {
  std::string id;
  Settings::MapperAttributes attributes;
  Settings::SettingMapperCreator creator;
};

class RecordingFactory : public Settings::Factory::ISettingMapperFactory {
 public:
  void Register(const char* const& id, const Settings::MapperAttributes& attributes,
                Settings::SettingMapperCreator creator) override {
    registrations.push_back({id, attributes, creator});
  }
  std::vector<Registration> registrations;
};

bool IsPowerSetting(const std::string& id) {
  return id.find("LowerPower") != std::string::npos || id.rfind("Stng/Common/Power/", 0) == 0;
}

TEST(RegistrationTest, GroupsInTheirOrder) {
  EXPECT_EQ(MapperGroupNames(),
            (std::vector<std::string>{"UhfModemMappers", "Fq915Mappers", "LBandMappers", "GsmGprsMappers", "GnssMappers",
                                      "AdvancedGnssMappers", "ReceiveDataMappers", "RecordingAndFtpMappers", "EmptyMappers",
                                      "PowerSwitchMappers", "SystemStateMappers", "DisplayAndTimeMappers",
                                      "LowPowerMappers"}));
  RegisterSettingMappers(nullptr);  // nothing to register with: nothing happens
}

TEST(RegistrationTest, EveryRegistrationWithItsAttributes) {
  RecordingFactory factory;
  RegisterSettingMappers(&factory);
  auto& all = factory.registrations;
  ASSERT_FALSE(all.empty());
  std::set<std::string> ids;
  for (const auto& r : all) {
    EXPECT_TRUE(ids.insert(r.id).second) << "registered twice: " << r.id;
    EXPECT_EQ(r.attributes.order, 2) << r.id;
    // The pole correction's parameters run at once; everything else waits in the queue.
    const bool pole = r.id == "Stng/Gnss/MountingMethod/CorrectByLevels" ||
                      r.id == "Stng/Gnss/MountingMethod/CorrectByCompass" || r.id == "Stng/Antenna/measured_height" ||
                      r.id == "Stng/Antenna/measured_height_offset";
    EXPECT_EQ(r.attributes.queued, pole ? 0 : 1) << r.id;
    const bool recording = r.id == "Stng/Gnss/RecordData/FTPPusher" || r.id == "Stng/Share/Spectrum/UploadToFTPServer";
    // The receiver's name decides the hidden mode, a matter of the program and not of the board.
    const bool hiddenModeSwitch = r.id == "Stng/Gnss/ReceiverName";
    // The application options' two switches are the receiver model's own.
    const bool receiver = !recording && !hiddenModeSwitch &&
                          (r.id.rfind("Stng/Gnss/", 0) == 0 || r.id.rfind("Stng/Gnss_Advanced/", 0) == 0 ||
                           r.id.rfind("Stng/Antenna/", 0) == 0 ||
                           r.id.rfind("Stng/Temporary/GnssReceiverModel/", 0) == 0);
    const bool radio = r.id.rfind("Stng/Communication/", 0) == 0;
    if (receiver || radio)
      EXPECT_TRUE(r.attributes.runMask == kReceiverRunMask || r.attributes.runMask == 1) << r.id;
    else
      EXPECT_EQ(r.attributes.runMask, kApplicationRunMask) << r.id;
    const int bit = recording ? kRecordingBit
                    : radio    ? kCommunicationBit
                    : receiver ? kGnssBit
                               : (IsPowerSetting(r.id) ? kPowerBit : kSystemBit);
    EXPECT_EQ(r.attributes.group, bit) << r.id;
    // Every creator makes a mapper with a name of its own.
    std::unique_ptr<Settings::SettingMapper> mapper(r.creator());
    EXPECT_FALSE(mapper->GetName().empty());
    EXPECT_EQ(mapper->GetName().find("Stng/"), std::string::npos) << r.id;
  }
  // The board group first, then the advanced group, the receive data, the system state, display
  // and time, and the cut-off voltage last.
  auto position = [&](const std::string& id) {
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].id == id) return i;
    ADD_FAILURE() << "not registered: " << id;
    return all.size();
  };
  // The modem groups come before the board group.
  std::size_t radios = 0;
  while (radios < all.size() && all[radios].id.rfind("Stng/Communication/", 0) == 0) ++radios;
  EXPECT_EQ(position("Stng/Gnss/dynamics"), radios);
  EXPECT_LT(position("Stng/Gnss/Logging/CorrectionsPort/UseDebugPort"), position("Stng/Gnss/RTK/Recheck_RTK"));
  EXPECT_LT(position("Stng/Antenna/Calibration/External/GLN_L3"), position("Stng/Gnss/ReceiveData/UHFModemFormat"));
  EXPECT_LT(position("Stng/Gnss/TransmitData/TCPServerPeriod"), position("Stng/Gnss/RecordData/FTPPusher"));
  EXPECT_LT(position("Stng/Gnss/RecordData/FTPPusher"), position("Stng/Share/Spectrum/UploadToFTPServer"));
  EXPECT_LT(position("Stng/Share/Spectrum/UploadToFTPServer"), position("Stng/Common/ConnectionMode"));
  EXPECT_LT(position("Stng/Common/DebugLogging/PortAddress"), position("Stng/Time/SystemTime/Type"));
  EXPECT_EQ(position("Stng/Temporary/LowerPower/CutOffVoltage"), all.size() - 1);
  std::unique_ptr<Settings::SettingMapper> last(all.back().creator());
  EXPECT_EQ(last->GetName(), "CutOffVoltageMapper");
  // The twelve logging mappers and the twelve calibration settings.
  int logging = 0, calibration = 0;
  for (const auto& r : all) {
    logging += r.id.rfind("Stng/Gnss/Logging/", 0) == 0;
    calibration += r.id.rfind("Stng/Antenna/Calibration/", 0) == 0;
  }
  EXPECT_EQ(logging, 12);
  EXPECT_EQ(calibration, 12);
  // A mapper serving several settings is chosen at the receiver start through one of them.
  std::map<std::string, int> atStart;
  for (const auto& r : all) {
    std::unique_ptr<Settings::SettingMapper> mapper(r.creator());
    if (r.attributes.runMask & 4) ++atStart[mapper->GetName()];
  }
  for (const auto& entry : atStart) EXPECT_EQ(entry.second, 1) << entry.first;
  EXPECT_EQ(atStart.count("InternalAntennaCalibrationMapper"), 1u);
  EXPECT_EQ(atStart.count("ReceiveDataMapperUHF"), 1u);
  EXPECT_EQ(atStart.count("ReceiveDataMapperGSM"), 0u);
  // The board controller sets the UHF link up itself at the start; the antenna waits for a change.
  for (const char* uhf : {"UhfFrequencyMapper", "UhfOutputPowerMapper", "UhfProtocolTypeMapper", "UhfAntennaTypeMapper"})
    EXPECT_EQ(atStart.count(uhf), 0u) << uhf;
  // The FQ915 radio's two times each have a mapper of the setting's own name.
  std::map<std::string, std::string> named;
  for (const auto& r : all) named[r.id] = std::unique_ptr<Settings::SettingMapper>(r.creator())->GetName();
  EXPECT_EQ(named["Stng/Communication/FQ915/CmdSwitching"], "CmdSwitching");
  EXPECT_EQ(named["Stng/Communication/FQ915/RssiReading"], "RssiReading");
}

TEST(RegistrationTest, NameTables) {
  struct Case { const wchar_t* text; int time, dynamics, fix; };
  for (const Case& c : {Case{L"Local", 0, 2, -1}, Case{L"UTC", 1, 2, -1}, Case{L"GPS", 2, 2, -1},
                        Case{L"Stationary", 0, 0, -1}, Case{L"Moving", 0, 2, -1}, Case{L"Low", 0, 2, 0},
                        Case{L"Medium", 0, 2, 1}, Case{L"High", 0, 2, 2}, Case{L"", 0, 2, -1}, Case{L"utc", 0, 2, -1}}) {
    EXPECT_EQ(TimeTypeFromName(c.text), c.time) << c.text;
    EXPECT_EQ(DynamicsCodeFromName(c.text), c.dynamics) << c.text;
    EXPECT_EQ(FixLevelFromName(c.text), c.fix) << c.text;
  }
}

TEST(RegistrationTest, DeviceSettingsNamesAreMadeSafe) {
  struct Case { const char* serial; const char* name; };
  for (const Case& c : {Case{"SIM00000001", "SIM00000001"}, Case{"AB-12.3_x", "AB-12.3_x"},
                        Case{"../../etc/passwd", ".._.._etc_passwd"}, Case{"a/b\\c:d", "a_b_c_d"},
                        Case{"  SN 42 ", "SN 42"}, Case{"", ""}, Case{"..", ""}, Case{".", ""}, Case{"   ", ""},
                        Case{"\n\r", ""}, Case{"\xD0\x9F", ""}}) {
    EXPECT_EQ(DeviceSettingsNameFor(c.serial), c.name) << c.serial;
  }
}

}  // namespace
}  // namespace SettingMappers

namespace SettingMappers {
namespace {

TEST(RegistrationTest, AReceiverNameWithoutTheHiddenModeMarkerGivesTheOrdinaryUpdateLevel) {
  RecordingFactory factory;
  RegisterSettingMappers(&factory);
  HiddenModeState& hidden = ProgramHiddenModeState();
  hidden.Set(true, 3);
  for (const auto& r : factory.registrations) {
    if (r.id != "Stng/Gnss/ReceiverName") continue;
    std::unique_ptr<Settings::SettingMapper> mapper(r.creator());
    mapper->Execute();
  }
  EXPECT_FALSE(hidden.IsOn());
  EXPECT_EQ(hidden.GetUpdateLevel(), 1);
  hidden.Set(false, 0);
}

}  // namespace
}  // namespace SettingMappers
