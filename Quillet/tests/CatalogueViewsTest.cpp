// Every view of the catalogue comes from the view tables: the registrations per kind, the creators
// that several ids share, and spot views of every group, with the texts that look wrong kept as
// they are and the contexts that views borrow from other settings.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CatalogueData.h"
#include "TableViewsFixture.h"

namespace Quillet::Testing {
namespace {

// The keys are walked once and the Table views tallied by kind, then the whole map is compared, so
// a kind that turns up unannounced fails as surely as a wrong count. Kinds 1, 32 and 1024 are
// missing from the expected map, and one Table view of such a kind would add an entry and break
// the equality. Views from the other sources don't count here, which is why kind 16 stands at 71
// although more registrations carry that kind.
TEST_F(TableViews, EveryViewWithTextsHasATableCreator) {
  std::map<int, int> perKind;
  // A key can carry several views, so the tally counts registrations and not keys. A setting shown
  // by kinds 8 and 16 from the tables adds one to both entries. The first increment of a kind
  // starts from zero because the map creates its entry with a zero value.
  for (const auto& key : Catalogue::kKeys)
    for (const auto& view : key.views)
      if (view.source == Catalogue::ViewSource::Table) ++perKind[view.kind];
  // The catalogue's 1832 view registrations less its 547 item views and 26 empty value lists.
  const std::map<int, int> expected = {{2, 377},  {4, 263},  {8, 256},  {16, 71},   {64, 43},  {128, 104},
                                       {256, 26}, {512, 22}, {2048, 3}, {4096, 48}, {8192, 46}};
  // The maps are compared as a whole. When views are added to or removed from the catalogue,
  // change the entry for their kind and the subtraction below together, or one of the two checks
  // fails.
  EXPECT_EQ(perKind, expected);
  // The sum ties the counts per kind to the catalogue's overall figures: 377 + 263 + 256 + 71 + 43
  // + 104 + 26 + 22 + 3 + 48 + 46 = 1259, which is also 1832 - 547 - 26. An entry edited above
  // without its counterpart in the totals shows up here.
  int total = 0;
  for (const auto& [kind, count] : perKind) total += count;
  EXPECT_EQ(total, 1832 - 547 - 26);
}

// Sharing is tested by identity: the creators found for a group go into a set, and one element
// left means that they compare equal. Views with the same texts but separate creators would fail,
// so this pins how the tables assign creators and not only what the views show.
TEST_F(TableViews, CreatorsSharedAcrossGroups) {
  // The kind belongs to the lookup because one id may have several views, with a creator for each
  // kind. The ids of a group come from different branches of the settings tree, so sharing can't
  // be worked out from a common path.
  const struct {
    std::vector<std::string> ids;
    int kind;
  } shared[] = {
      {{"Stng/Connection/GnssBoard/Internal/Serial/PortPrefix",
        "Stng/Connection/GnssBoard/Remote/Serial/PortPrefix",
        "Stng/Connection/UHFModem/SerialPort/PortPrefix", "Stng/Connection/BTConnection/PortPrefix"},
       2},
      {{"Stng/Connection/GnssBoard/Internal/Serial/CommandPort/PortIndex",
        "Stng/Connection/GSMModem/PortIndex", "Stng/RemoteControl/Server/Serial/PortIndex"},
       4096},
      {{"Stng/Gnss/Spectrum/Harmonics/Harmonic/frequency", "Stng/Gnss/Spectrum/Harmonics/Harmonic7/frequency",
        "Stng/Gnss/Spectrum/Harmonics/Harmonic15/frequency"},
       8192},
      {{"Stng/Temporary/MapDraw/Point/PositionFromMap/Latitude",
        "Stng/Temporary/MapDraw/Point/PositionFromList/Latitude",
        "Stng/Temporary/MapDraw/Point/PositionForRelativePoint/Latitude"},
       128},
  };
  for (const auto& group : shared) {
    // The set is made anew for each group, since different groups are not expected to share. With
    // four ids that share, four inserts leave one element; one id with a creator of its own would
    // make it two.
    std::set<Settings::SettingViewCreator> creators;
    for (const auto& id : group.ids) creators.insert(CreatorOf(id, group.kind));
    // The message gives only the first id of the group, which is enough to find the row but not
    // the id that differs.
    EXPECT_EQ(creators.size(), 1u) << group.ids.front();
  }
  // Views that are alike but have creators of their own.
  EXPECT_NE(CreatorOf("Stng/Common/PositionCom/DGPS", 8), CreatorOf("Stng/Common/PositionCom/RTKFixed", 8));
  // Both sides ask for kind 8, so a difference in creators comes from the ids and not from the
  // kind. Merging these creators because their views look the same would break the test even if
  // the views themselves stayed unchanged.
  EXPECT_NE(CreatorOf("Stng/Connection/CommBoard/Baudrate", 8),
            CreatorOf("Stng/Connection/GSMModem/Baudrate", 8));
  // The alarms are numbered siblings, yet their hour views are kept apart, unlike the numbered
  // harmonics above, which share one creator for the frequency.
  EXPECT_NE(CreatorOf("Stng/Time/OnTime/Alarm_1/Hour", 8), CreatorOf("Stng/Time/OnTime/Alarm_2/Hour", 8));
}

// A row names a view by id and kind, then gives its expected texts, its context, some of its
// choices and the full number of choices. Choices read value=caption@number and are a sample:
// RTKFloat lists 0, 1 and 19 but expects 20. Values and captions may use different units: in
// MapScale 0.01 is 1 cm and 50000000 is 50,000 km, so the values are metres. The context can't be
// derived from the id: the BTConnection prefix uses that of GnssBoard::Internal::Serial, in line
// with the creator they share. Spellings such as Unsolisicited are expected letter for letter.
TEST_F(TableViews, SpotViewsOfCommunicationAndConnection) {
  // clang-format off
  const SpotView cases[] = {
      {"Stng/Common/PositionCom/RTKFloat", 8, L"Tones", L"", L"", 4, 0.24,
       "Stng::Common::PositionCom::Standalone", {L"0=None@7", L"1=Tone 1@7", L"19=Tone 19@7"}, 20},
      {"Stng/Common/DisplayAudio/TurnOffDisplay", 16, L"", L"", L"", 1, 1.0,
       "Stng::Common::DisplayAudio::TurnOffDisplay", {L"0=Never@7", L"30=30 Sec@7", L"18000=5 Hours@7"}, 20},
      {"Stng/Common/Power/LogFileName", 2, L"Log File Name", L"", L"", 1, 1.0,
       "Stng::Common::Power::LogFileName", {}, 0},
      {"Stng/Common/MapDraw/MapScale", 8, L"Scale", L"", L"", 4, 0.24, "Stng::Common::MapDraw::MapScale",
       {L"0.01=1 cm@11", L"0.1=10 cm@11", L"50000000=50,000 km@11"}, 20},
      {"Stng/Common/Localization/Scale", 4, L"Scale", L"Scale", L"VER01:########0.0########", 1, 1.0,
       "Stng::Common::Localization::Scale", {}, 0},
      {"Stng/Communication/UHFModem/OutputPowerLX", 8, L"Output Power", L"", L"", 5, 0.19,
       "Stng::Communication::UHFModem::OutputPowerLX", {L"15=30(15)@35", L"16=40(16)@35", L"36=4000(36)@35"},
       22},
      {"Stng/Communication/UHFModem/KelvoProtocol/ChannelSpacing/ChannelSpacingD16QAM", 8, L"", L"", L"", 1,
       1.0, "Stng::Communication::UHFModem::KelvoProtocol::ChannelSpacing::ChannelSpacingDBPSK",
       {L"6.25=6.25@0", L"12.5=12.5@0", L"25.0=25.0@0"}, 4},
      {"Stng/Communication/FQ915/EuropeRegion/OutputPowerC", 8, L"Output Power", L"", L"", 4, 0.24,
       "Stng::Communication::FQ915::EuropeRegion::OutputPowerC", {L"7=5(7)@35"}, 1},
      {"Stng/Communication/LBand/DataOutput", 8, L"", L"", L"", 1, 1.0,
       "Stng::Communication::LBand::DataOutput", {L"Raw Data=Raw Data@0", L"Unsolisicited=Unsolisicited@0"},
       2},
      {"Stng/Communication/GSM_GPRS/SimCard2/Profile/GSM/RecieveTimeOut", 4096, L"Receive TimeOut",
       L"Receive TimeOut", L"", 1, 1.0,
       "Stng::Communication::GSM_GPRS::SimCard2::Profile::GSM::RecieveTimeOut", {}, 0},
      {"Stng/Communication/NetworkServices/ddns_client/TZO/EmailAddress", 2, L"E-mail Address",
       L"E-mail Address", L"", 1, 1.0, "Stng::Communication::NetworkServices::ddns_client::TZO::EmailAddress",
       {}, 0},
      {"Stng/Connection/ReceiverConnectionType", 8, L"", L"", L"", 1, 1.0, "Stng::Connection::Type_Prototype",
       {L"None=None@0", L"Bluetooth=Bluetooth@0", L"TCP=TCP@0"}, 4},
      {"Stng/Connection/GnssBoard/Remote/TCP/Login", 8, L"Login", L"", L"", 2, 0.4,
       "Stng::Connection::GnssBoard::Remote::TCP::Login", {L"=Empty@0", L"a=a@0", L"e=e@0"}, 6},
      {"Stng/Connection/UHFModem/SerialPort/Baudrate", 8, L"Baud Rate", L"", L"", 2, 0.4,
       "Stng::Connection::CommBoard::Baudrate", {L"921600=921600@0", L"460800=460800@0", L"600=600@0"}, 12},
      {"Stng/Connection/BTConnection/PortPrefix", 2, L"Port Name Prefix", L"Port Name Prefix", L"", 1, 1.0,
       "Stng::Connection::GnssBoard::Internal::Serial::PortPrefix", {}, 0},
      {"Stng/Connection/GSMModem/PortIndex", 4096, L"Serial Port", L"COM Number", L"", 1, 1.0,
       "Stng::Connection::GnssBoard::Internal::Serial::CommandPort::PortIndex", {}, 0},
      {"Stng/Connection/WiFiAdapter/dns2", 512, L"Gatewaty", L"Gateway", L"", 1, 1.0,
       "Stng::Connection::WiFiAdapter::dns2", {}, 0},
      {"Stng/Connection/WiFiAdapter/ip_address", 512, L"LAN IP Address", L"IP Address", L"", 1, 1.0,
       "Stng::Connection::WiFiAdapter::ip_address", {}, 0},
  };
  // clang-format on
  for (const SpotView& spot : cases) CheckSpot(spot);
}

// Values keep one base unit while captions change theirs: 1209600 is 14 Days in seconds, 5000000
// is 5 msec in nanoseconds, and a record period of 0.01 is 100 Hz. Values are texts and not always
// numbers, as m20 stands for a distance of 20 m. Zero has no common caption: it reads None, Never
// or All depending on the setting. Some choices carry a further text after a slash; in
// tracking_loops that text contains slashes itself, so only the first one separates.
TEST_F(TableViews, SpotViewsOfTheReceiver) {
  // clang-format off
  const SpotView cases[] = {
      {"Stng/Gnss/position_rate", 8, L"Position Rate", L"", L"", 1, 0.2, "Stng::Gnss::position_rate",
       {L"1=1 Hz@23", L"5=5 Hz@23", L"20=20 Hz@23"}, 4},
      {"Stng/Gnss/dynamics", 8, L"Elevation Mask", L"", L"", 1, 1.0, "Stng::Gnss::dynamics",
       {L"Moving=Moving@0/Description", L"Stationary=Stationary@0/Description"}, 2},
      {"Stng/Gnss/elevation_mask", 16, L"", L"", L"", 1, 1.0, "Stng::Gnss::elevation_mask",
       {L"-1=-1 Degree@22", L"0=0 Degree@22", L"18=18 Degrees@22"}, 20},
      {"Stng/Gnss/TransmitData/USBPeriod", 8, L"Transmit Period", L"", L"", 4, 0.24,
       "Stng::Prototype::TransmitData::Period", {L"0=None@0", L"1=1 Hz@0", L"30=30 Sec@0"}, 18},
      {"Stng/Gnss/TransmitData/GSMFormat1", 8, L"Transmit Format1", L"", L"", 2, 0.31,
       "Stng::Prototype::TransmitData::Format1", {L"None=None@0", L"NMEA 183=NMEA 183@0"}, 2},
      {"Stng/Gnss/ReceiveData/TCPServerFormat", 8, L"Receive Format", L"", L"", 2, 0.48,
       "Stng::Prototype::ReceiveData::TCPFormat", {L"None=None@0", L"Command Mode=Command Mode@0",
       L"DGPS - RTCM 2.x=DGPS - RTCM 2.x@0"}, 7},
      {"Stng/Gnss/ReceiveData/VRMS", 8, L"Accept HRMS", L"", L"", 4, 0.24, "Stng::Gnss::ReceiveData::HRMS",
       {L"0.0=All@11", L"0.01=1 cm@11", L"30=30 m@11"}, 20},
      {"Stng/Gnss/ReceiveData/PDOP", 16, L"", L"", L"", 1, 1.0, "Stng::Gnss::ReceiveData::PDOP",
       {L"0.0=All@0", L"1.3=1.3@0", L"30.0=30.0@0"}, 20},
      {"Stng/Gnss/RecordData/FlashPeriod", 16, L"", L"", L"", 1, 1.0, "Stng::Gnss::RecordData::SDCardPeriod",
       {L"0=None@0", L"0.01=100 Hz@0", L"m20=Every 20 m@0"}, 30},
      {"Stng/Gnss/RecordData/SDCardPeriod", 8, L"Record Period", L"", L"", 4, 0.24,
       "Stng::Prototype::RecordData::Period", {L"0=None@0", L"0.01=100 Hz@0", L"m20=20 m@0"}, 30},
      {"Stng/Gnss/RecordData/SatellitesLimit", 8, L"Min. Satellites Limit", L"", L"", 4, 0.24,
       "Stng::Gnss::RecordData::SatellitesLimit", {L"0=0 satellites@0", L"1=1 satellite@0",
       L"15=15 satellites@0"}, 16},
      {"Stng/Gnss/RecordData/AFRM/SDCardRotationPeriod", 16, L"", L"", L"", 1, 1.0,
       "Stng::Gnss::RecordData::AFRM::InternalMemoryRotationPeriod", {L"0=None@7", L"60=1 Minute@7",
       L"86400=1 Day@7"}, 16},
      {"Stng/Gnss/Duration/Delay", 8, L"Delay", L"", L"", 4, 0.24, "Stng::Gnss::Duration::Delay",
       {L"0=None@7", L"2=2 Sec@7", L"1200=20 Min@7"}, 20},
      {"Stng/Gnss/CycleSlip/ResetPeriod", 8, L"AverageTime", L"", L"", 6, 0.16,
       "Stng::Gnss::CycleSlip::ResetPeriod", {L"0=Never@7", L"15=15 Sec@7", L"1209600=14 Days@7"}, 30},
      {"Stng/Gnss/Spectrum/Harmonics/Harmonic7/frequency", 8192, L"Frequency", L"Frequency", L"", 1, 1.0,
       "Stng::Gnss::Spectrum::Harmonics::Harmonic::frequency", {}, 0},
      {"Stng/Gnss_Advanced/tracking_loops", 8, L"Tracking Loops", L"", L"", 1, 1.0,
       "Stng::Gnss_Advanced::tracking_loops",
       {L"Very Slow=Very Slow@0/(C/A PLL 5 Hz, C/A DLL 1.0 Hz, Guided Loops 1.0 Hz)",
       L"Slow=Slow@0/(C/A PLL 10Hz, C/A DLL 2.0 Hz, Guided Loops 2.0 Hz)",
       L"Very Fast=Very Fast@0/(C/A PLL 50 Hz, C/A DLL 5.0 Hz, Guided Loops 5.0 Hz)"}, 5},
      {"Stng/Gnss_Advanced/TimingSignals/PPSPulseDuration", 8, L"Pulse Duration (PPS)", L"", L"", 6, 0.16,
       "Stng::Gnss_Advanced::TimingSignals::PPSPulseDuration", {L"100=100 nsec@0", L"200=200 nsec@0",
       L"5000000=5 msec@0"}, 29},
      {"Stng/Gnss_Advanced/freq_output_value", 8, L"Frequency Output", L"", L"", 1, 0.2,
       "Stng::Gnss_Advanced::freq_output_value", {L"5=5 MHz@24", L"10=10 MHz@24", L"20=20 MHz@24"}, 3},
  };
  // clang-format on
  for (const SpotView& spot : cases) CheckSpot(spot);
}

// Kind changes the wording as well as the form: m20 reads Every 20 m in the kind 16 view of
// Prototype/RecordData/Period, but 20 m in the kind 8 view of SDCardPeriod. In EQUAL==@0 the first
// equals sign ends the value and the second is the caption. The two minute lists must not be mixed
// up: ExactMinute has 60 choices from 00 to 59, while the firmware schedule has 12, in steps of
// five from 00 to 55.
TEST_F(TableViews, SpotViewsOfGuidanceMapsPrototypesAndSupport) {
  // clang-format off
  const SpotView cases[] = {
      {"Stng/Guidance/Lightbar/LEDsCount", 8, L"Number of LEDs", L"", L"", 4, 0.23,
       "Stng::Guidance::Lightbar::LEDsCount", {L"5=5@0", L"7=7@0", L"35=35@0"}, 16},
      {"Stng/Guidance/Colors/Sky", 2, L"Color", L"RGB", L"", 1, 1.0, "Stng::Guidance::Colors::Sky", {}, 0},
      {"Stng/HydroGuidance/NewSpecialPoint/GeoLon", 128, L"Longitude", L"Longitude", L"VER03:maxAbsValue=180",
       1, 1.0, "Stng::HydroGuidance::NewSpecialPoint::GeoLon", {}, 0},
      {"Stng/Maps/Items2Show/TypeSurveyedObject", 8, L"Sort", L"", L"", 4, 0.24,
       "Stng::Maps::Items2Show::TypeSurveyedObject", {L"Points=Points@0", L"Parcel=Parcel@0",
       L"Trajectory=Trajectory@0"}, 4},
      {"Stng/Maps/Draw/SnapToPoints", 16, L"", L"", L"", 1, 1.0, "Stng::Maps::Draw::SnapToPoints",
       {L"1=1 pixel@0", L"2=2 pixels@0", L"80=80 pixels@0"}, 24},
      {"Stng/Maps/Position/EA", 8, L"Estimated Accuracy", L"", L"", 4, 0.24, "Stng::Maps::Position::EA",
       {L"1=1 mm@13", L"2=2 mm@13", L"0=unknown@13"}, 23},
      {"Stng/Prototype/Map/Symbol", 8, L"Symbol", L"", L"", 6, 0.16,
       "Stng::Prototype::ShapeDescription::Symbol", {L"1=1@0", L"2=2@0", L"x=x@0"}, 30},
      {"Stng/Prototype/Color", 8, L"Color", L"", L"", 4, 0.2, "Stng::Prototype::Color",
       {L"Whine Red=Whine Red@0", L"Purple=Purple@0", L"Light Green=Light Green@0"}, 20},
      {"Stng/Prototype/ExactMinute", 8, L"Minutes", L"", L"", 10, 0.096, "Stng::Prototype::ExactMinute",
       {L"0=00@0", L"1=01@0", L"59=59@0"}, 60},
      {"Stng/Prototype/String", 2, L"", L"", L"", 1, 1.0, "Stng::Prototype::String", {}, 0},
      {"Stng/Prototype/Filter/ConditionOfFiltering", 8, L"Rule of filtering", L"", L"", 4, 0.2,
       "Stng::Prototype::Filter::ConditionOfFiltering", {L"OFF=OFF@0", L"EQUAL==@0", L"LIKE=LIKE@0"}, 4},
      {"Stng/Prototype/RecordData/Period", 16, L"", L"", L"", 1, 1.0, "Stng::Prototype::RecordData::Period",
       {L"0=None@0", L"0.01=100 Hz@0", L"m20=Every 20 m@0"}, 30},
      {"Stng/RemoteControl/Server/Serial/Baudrate", 8, L"Baud Rate", L"", L"", 2, 0.4,
       "Stng::Connection::GnssBoard::Internal::Serial::CommandPort::Baudrate", {L"921600=921600@0",
       L"460800=460800@0", L"9600=9600@0"}, 8},
      {"Stng/Support/UpdateFirmware/Schedule/StartAt/Minute", 8, L"Minutes", L"", L"", 4, 0.24,
       "Stng::Prototype::Minute", {L"0=00@0", L"5=05@0", L"55=55@0"}, 12},
      {"Stng/Survey/BasePosition/Position/EA", 16, L"", L"", L"", 1, 1.0,
       "Stng::Survey::BasePosition::Position::EA", {L"1=1 mm@13", L"2=2 mm@13", L"0=unknown@13"}, 25},
      {"Stng/Survey/BasePosition/Name", 2, L"Calculate Position for", L"EA", L"", 1, 1.0,
       "Stng::Survey::BasePosition::Name", {}, 0},
      {"Stng/Temporary/Maps/SelectPoint", 2, L"go away", L"You should not be here", L"", 1, 1.0,
       "Stng::Temporary::Maps::SelectPoint", {}, 0},
      {"Stng/Temporary/MapDraw/Point/PositionForRelativePoint/Altitude", 4, L"Enter Position", L"Enter Alt",
       L"", 1, 1.0, "Stng::Temporary::MapDraw::Point::PositionFromMap::Altitude", {}, 0},
      {"Stng/Temporary/LowerPower/Remain", 4, L"Remain", L"Remain", L"VER01:+#0.0#", 1, 1.0,
       "Stng::Temporary::LowerPower::Remain", {}, 0},
  };
  // clang-format on
  for (const SpotView& spot : cases) CheckSpot(spot);
}

// Contexts don't chain. The Vrs GSMFormat view borrows the context of
// Gnss::ReceiveData::TCPServerFormat, yet the kind 8 view of that very setting uses
// Prototype::ReceiveData::TCPFormat. Likewise Schedule2 takes its minutes from the context of
// Schedule1, while Alarm_5 keeps its own. Values and captions also differ in padding: value 5 is
// captioned 05, and hour 0 is 00. The time zone list keeps the sign, so -12 becomes UTC-12.
TEST_F(TableViews, SpotViewsOfTimeAndVrs) {
  // clang-format off
  const SpotView cases[] = {
      {"Stng/Time/Schedule2/For/Minute", 8, L"Minutes", L"", L"", 4, 0.24,
       "Stng::Time::Schedule1::For::Minute", {L"0=00@0", L"5=05@0", L"55=55@0"}, 12},
      {"Stng/Time/Schedule1/From/Hour", 8, L"Hours", L"", L"", 6, 0.16, "Stng::Prototype::Hour", {L"0=00@0",
       L"1=01@0", L"23=23@0"}, 24},
      {"Stng/Time/SystemTime/LocalTimeZone", 16, L"", L"", L"", 1, 1.0,
       "Stng::Time::SystemTime::LocalTimeZone", {L"0=UTC@0", L"1=UTC+1@0", L"-12=UTC-12@0"}, 30},
      {"Stng/Time/OnTime/Alarm_5/Reminder", 2, L"Reminder", L"", L"", 1, 1.0,
       "Stng::Time::OnTime::Alarm_5::Reminder", {}, 0},
      {"Stng/Time/OnTime/Schedule_3/ScheduleCommands", 8, L"Action", L"", L"", 1, 0.3,
       "Stng::Prototype::ScheduleCommands", {L"None=None@0", L"Start Survey=Start Survey@0"}, 2},
      {"Stng/Vrs/Connection_provider", 8, L"Connection provider", L"", L"", 1, 0.5,
       "Stng::Vrs::Connection_provider", {L"Auto=Auto@0/Auto", L"GPRS=GPRS@0/GPRS", L"LAN=LAN@0/LAN"}, 4},
      {"Stng/Vrs/NetworkServices/rcv_client/settings/GSMFormat", 8, L"Receive Format", L"", L"", 2, 0.48,
       "Stng::Gnss::ReceiveData::TCPServerFormat", {L"None=None@0", L"Command Mode=Command Mode@0",
       L"DGPS - RTCM 2.x=DGPS - RTCM 2.x@0"}, 7},
      {"Stng/Vrs/NetworkServices/ntrip_client/settings/NMEAGGA/Value", 64, L"Delay", L"Delay", L"", 1, 1.0,
       "Stng::Vrs::NetworkServices::ntrip_client::settings::NMEAGGA::Value", {}, 0},
  };
  // clang-format on
  for (const SpotView& spot : cases) CheckSpot(spot);
}

// The one choice whose caption is not ASCII.
TEST_F(TableViews, TheUnequalConditionIsCaptionedByOneCharacter) {
  // The spot row for this view expects four choices but names only OFF, EQUAL and LIKE. UNEQUAL is
  // the fourth, and it is checked here.
  const ViewPtr view = Make("Stng/Prototype/Filter/ConditionOfFiltering", 8);
  // This has to be an ASSERT, because the next line reads the caption through the pointer and a
  // missing choice would crash the test program instead of failing one test.
  ASSERT_NE(view->FindItem(L"UNEQUAL"), nullptr);
  // EXPECT_STREQ compares the characters and not the addresses, so the caption must be the
  // not-equal sign U+2260 and nothing after it. The escape keeps the expected value independent of
  // how the source file is encoded.
  EXPECT_STREQ(view->FindItem(L"UNEQUAL")->GetCaption(), L"\u2260");
}

}  // namespace
}  // namespace Quillet::Testing
