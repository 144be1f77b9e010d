// The Fn settings summary over the real settings model with the catalogue: the collected rows of
// the three columns for the cases that merge, replace or drop rows, the group read, the masking
// of the SIM PIN, and the "Current Settings" screen laid out from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Commands/SwitchToScreen.h"
#include "Controls/Labels/KP4LabelControlWithCaption.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "Generic/LogCapture.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "ScreenFramework/Manager/tests/SettingsWorldTest.h"
#include "Screens/FnSummary/SummaryBuilder.h"
#include "Screens/StatusScreens/CKP4StatusBarActionScreen.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Logging/Log.h"

// Declared at global scope on purpose: inside namespace FnScreen the same declarations would name
// different functions and fail to link.
bool CurrentSettingsSummaryInstalled();
bool CurrentSettingsScreenRegistered();

namespace FnScreen {
namespace {

using Setting = std::pair<const char*, const wchar_t*>;
using Rows = std::vector<SummaryItem>;

// Runs the summary against the real settings model. Collect and HasRun check the rows as data,
// while Cells reads the same summary back from the screen's controls.
class FnSummaryTest : public SettingsWorldTest {
 protected:
  void SetUp() override {
    SettingsWorldTest::SetUp();
    // A fatal failure here ends SetUp, and the framework then skips the test body, so a missing
    // registration is reported once instead of as a series of wrong rows.
    ASSERT_TRUE(CurrentSettingsSummaryInstalled() && CurrentSettingsScreenRegistered());
    // The summaries below describe "F1"; it is the group in use unless a test changes it.
    UseGroup(L"F1");
  }

  // Changes which group later writes go to and which group the by-id reads answer from. It does
  // not change which group a builder summarises.
  static void UseGroup(const wchar_t* group) { Settings::GetSettingObjectModel()->SetCurrentGroup(group); }
  // Written into the group in use and stored, so that a read of the group finds it.
  static void Set(const std::vector<Setting>& settings) {
    // The values go to whichever group is current, so UseGroup has to come before Set when another
    // group is meant.
    for (const Setting& setting : settings) Settings::SetValueTextById(setting.first, setting.second, 0);
    Settings::GetSettingObjectModel()->CommitChanges(true);
  }
  // Uses a new builder each time, with its Fn index untouched, so the result describes "F1" even
  // after UseGroup has moved on to another group.
  static Rows Collect(int mask = kAllColumns) {
    SummaryBuilder builder;
    Rows rows;
    builder.Collect(mask, rows);
    return rows;
  }
  // The rows hold `expected` as a run of consecutive rows; an expected value "*" matches any
  // value (texts of the catalogue's formats).
  static bool HasRun(const Rows& rows, const Rows& expected) {
    // The search hands the predicate a collected row first and an expected row second. Only the
    // second is tested for "*", so an asterisk in a collected value does not act as a wildcard.
    return std::search(rows.begin(), rows.end(), expected.begin(), expected.end(),
                       [](const SummaryItem& row, const SummaryItem& want) {
                         return row.caption == want.caption && (want.value == L"*" || row.value == want.value);
                       }) != rows.end();
  }
  static bool HasCaption(const Rows& rows, const std::wstring& caption) {
    return std::any_of(rows.begin(), rows.end(), [&](const SummaryItem& row) { return row.caption == caption; });
  }
  // The summary cells of the screen shown.
  std::vector<KP4LabelControlWithCaption*> Cells() {
    std::vector<KP4LabelControlWithCaption*> cells;
    // Looks at direct children only and picks them by type, so other controls on the screen are
    // passed over. Without a current screen the list is empty.
    for (std::size_t i = 0; Current() && i < Current()->GetNumberOfChildren(); ++i)
      if (auto* cell = dynamic_cast<KP4LabelControlWithCaption*>(Current()->GetChild(i))) cells.push_back(cell);
    return cells;
  }
  static std::string Dump(const Rows& rows) {
    std::wstring text;
    for (const SummaryItem& row : rows) text += L"[" + row.caption + L"|" + row.value + L"] ";
    // Narrows character by character, which is enough for the ASCII texts these failure messages
    // print.
    return std::string(text.begin(), text.end());
  }

};

TEST_F(FnSummaryTest, CollectStartsEmptyFollowsTheMaskAndGivesPlainCaptions) {
  SummaryBuilder builder;
  // The stale row proves that Collect clears its output first: with a mask of 0 nothing is added,
  // so the row could only remain if it had not been cleared.
  Rows rows{{L"stale", L"row"}};
  builder.Collect(0, rows);
  EXPECT_TRUE(rows.empty());

  // Reuses the builder and the vector, which also shows that one call leaves nothing behind for
  // the next. A single column must bring no caption of the other two.
  builder.Collect(kDataLinkColumn, rows);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), (SummaryItem{L"Transmit", L""}));
  EXPECT_FALSE(HasCaption(rows, L"Name"));
  EXPECT_FALSE(HasCaption(rows, L"WiFi"));

  const Rows all = Collect();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), (SummaryItem{L"Name", L"My Receiver"}));
  // Column after column: the receiver's rows, then the links', then the communication's.
  const auto transmit = std::find(all.begin(), all.end(), SummaryItem{L"Transmit", L""});
  ASSERT_NE(transmit, all.end());
  EXPECT_TRUE(HasCaption(Rows(all.begin(), transmit), L"Lift&Tilt"));
  EXPECT_TRUE(HasCaption(Rows(transmit, all.end()), L"WiFi"));
  // Collected captions have no colon; it belongs to the on-screen form that the layout test below
  // checks.
  for (const SummaryItem& row : all) EXPECT_EQ(row.caption.find(L':'), std::wstring::npos) << Dump(all);
}

// One line of the table: the settings changed from the defaults, the rows that must appear next to
// one another, and captions that must not occur anywhere in the three columns.
struct RowsCase {
  const char* name;
  std::vector<Setting> settings;
  Rows expected;             // a run of consecutive rows
  std::vector<std::wstring> absentCaptions;
};

TEST_F(FnSummaryTest, RowsAreMergedReplacedOrLeftOutByTheStoredValues) {
  const std::vector<Setting> allFour = {{"Stng/Gnss/use_gps", L"on"}, {"Stng/Gnss/use_glonass", L"on"},
                                        {"Stng/Gnss/use_sbas", L"on"}, {"Stng/Gnss/use_qzss", L"on"}};
  // Galileo is switched off explicitly, so the case does not depend on its default and shows that
  // it has no say in "All GNSS systems".
  std::vector<Setting> allButGalileo = allFour;
  allButGalileo.push_back({"Stng/Gnss/use_galileo", L"off"});
  // Most cases pin the neighbouring rows too, which catches a row slipped in between. A case that
  // lists few settings relies on the defaults for the rest: "no transmit format" sets nothing and
  // expects "None" under "Transmit".
  const RowsCase cases[] = {
      {"four systems without Galileo", allButGalileo,
       {{L"Code", L"My Receiver"}, {L"Track", L"All GNSS systems"}, {L"Elevation Mask", L"*"}}, {}},
      {"GLONASS and Galileo",
       {{"Stng/Gnss/use_gps", L"off"}, {"Stng/Gnss/use_glonass", L"on"}, {"Stng/Gnss/use_galileo", L"on"},
        {"Stng/Gnss/use_sbas", L"off"}, {"Stng/Gnss/use_qzss", L"off"}},
       {{L"", L"GLN+GAL"}}, {L"Track"}},
      {"front camera none with both storages",
       {{"Stng/Camera/FrontCamera/TakePicture", L"-2.0"}, {"Stng/Camera/FrontCamera/InternalMemory", L"on"},
        {"Stng/Camera/FrontCamera/SDCard", L"on"}},
       {{L"Front Cam", L"None"}}, {}},
      {"front camera taking pictures to both storages",
       {{"Stng/Camera/FrontCamera/TakePicture", L"5"}, {"Stng/Camera/FrontCamera/InternalMemory", L"on"},
        {"Stng/Camera/FrontCamera/SDCard", L"on"}},
       {{L"Front Cam", L"Int., SD"}}, {}},
      {"no transmit format", {}, {{L"Transmit", L""}, {L"", L"None"}, {L"Receive", L""}}, {}},
      {"recording to both storages",
       {{"Stng/Gnss/RecordData/InternalMemoryFormat", L"BWX"}, {"Stng/Gnss/RecordData/SDCardFormat", L"BWX"}},
       {{L"Rec.GNSS", L"*"}, {L"Rec.SD", L"*"}, {L"Rec.Spectrum", L"None"}}, {L"Recording"}},
      {"no mounting correction",
       {{"Stng/Gnss/MountingMethod/CorrectByLevels", L"off"}, {"Stng/Gnss/MountingMethod/CorrectByCompass", L"off"},
        {"Stng/Gnss/MountingMethod/CorrectCenterByCamera", L"off"}, {"Stng/Gnss/MountingMethod/HeightByCamera", L"off"},
        {"Stng/Gnss/MountingMethod/Placement", L"OnTripod"}},
       {{L"Mounting", L"On Tripod"}}, {L"Correct"}},
      {"two mounting corrections",
       {{"Stng/Gnss/MountingMethod/CorrectByLevels", L"on"}, {"Stng/Gnss/MountingMethod/HeightByCamera", L"on"}},
       {{L"Correct", L"by Level, Height by Camera"}}, {}},
      {"action outside the table", {{"Stng/Survey/Actions/ActionType", L"PointDraw"}}, {{L"Action", L""}}, {}},
      {"stop and go action", {{"Stng/Survey/Actions/ActionType", L"StopAndGoSurvey"}},
       {{L"Action", L"Stop&Go Survey"}}, {}},
      {"UHF both ways",
       {{"Stng/Gnss/TransmitData/UHFModemFormat", L"RTK - CMR"},
        {"Stng/Gnss/ReceiveData/UHFModemFormat", L"RTK - BWX"}},
       {{L"UHF", L"Transmitter/Receiver"}, {L"GSM", L"None"}}, {L"Protocol", L"Antenna"}},
      {"UHF receiving only", {{"Stng/Gnss/ReceiveData/UHFModemFormat", L"RTK - BWX"}},
       {{L"Receive", L""}, {L"", L"UHF, RTK - BWX"}, {L"Use data for up to", L"*"}}, {}},
      {"WiFi by DHCP without DNS",
       {{"Stng/Connection/WiFiAdapter/ip_dhcp", L"on"}, {"Stng/Connection/WiFiAdapter/dns_dhcp", L"off"}},
       {{L"WiFi", L"AutoIP"}, {L"LAN", L"AutoIP, AutoDNS"}}, {L"IP", L"Gateway", L"DNS"}},
      {"LAN with fixed addresses",
       {{"Stng/Connection/LAN/ip_dhcp", L"off"}, {"Stng/Connection/LAN/ip_address", L"10.0.0.7"},
        {"Stng/Connection/LAN/gateway", L"10.0.0.1"}, {"Stng/Connection/LAN/dns1", L"10.0.0.2"},
        {"Stng/Connection/LAN/dns2", L"10.0.0.3"}},
       {{L"LAN", L""}, {L"IP", L"10.0.0.7"}, {L"Gateway", L"10.0.0.1"}, {L"DNS", L"10.0.0.2, 10.0.0.3"}}, {}},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the catalogue's defaults.
    Settings::GetSettingObjectModel()->ResetToDefaults(false);
    // Set commits what it writes, so without the reset above the values of one case would still be
    // stored when the next one runs.
    Set(c.settings);
    Rows rows = Collect();
    // An empty expectation is let through explicitly, which leaves room for a case that checks
    // absent captions alone.
    EXPECT_TRUE(c.expected.empty() || HasRun(rows, c.expected)) << Dump(rows);
    for (const std::wstring& caption : c.absentCaptions) EXPECT_FALSE(HasCaption(rows, caption)) << Dump(rows);
  }
}

TEST_F(FnSummaryTest, TheFnGroupIsReadWhileTheMarkedRowsReadTheGroupInUse) {
  Set({{"Stng/Gnss/ReceiverName", L"Alpha"}, {"Stng/Gnss/ReceiveData/UHFModemFormat", L"RTK - BWX"},
       {"Stng/Gnss/MountingMethod/AutoStartStopByTilt", L"on"}, {"Stng/Gnss/elevation_mask", L"15"}});
  // A snapshot taken while "F1" is both summarised and in use. It is the reference for the
  // comparison made after "F2" has received different values.
  const Rows inF1 = Collect(kReceiverColumn);
  UseGroup(L"F2");
  Set({{"Stng/Gnss/ReceiverName", L"Beta"}, {"Stng/Gnss/ReceiveData/UHFModemFormat", L"None"},
       {"Stng/Gnss/ReceiveData/GSMFormat", L"None"}, {"Stng/Gnss/MountingMethod/AutoStartStopByTilt", L"off"},
       {"Stng/Gnss/elevation_mask", L"10"}});
  // Switches and numbers show the stored text of "F1", not the value in use.
  EXPECT_EQ(Collect(kReceiverColumn), inF1);

  SummaryBuilder builder;
  Rows rows;
  // Index 0 is "F1", and the out-of-range values 7 and -1 are expected to fall back to it instead
  // of failing or keeping an earlier choice.
  for (const int index : {0, 7, -1}) {
    builder.SetFnIndex(index);
    EXPECT_EQ(builder.GetGroupName(), L"F1");
    builder.Collect(kAllColumns, rows);
    EXPECT_EQ(rows.front(), (SummaryItem{L"Name", L"Alpha"}));
  }
  // The UHF receive row comes from "F1", the "None" that replaces the correction rows from the
  // group in use.
  builder.SetFnIndex(0);
  // Here the groups disagree: "F1" receives over UHF, while "F2", which is in use, has both
  // receive formats at "None". The channel row and the "None" below it therefore appear together.
  builder.Collect(kDataLinkColumn, rows);
  EXPECT_TRUE(HasRun(rows, {{L"Receive", L""}, {L"", L"UHF, RTK - BWX"}, {L"", L"None"}, {L"Action", L"*"}}))
      << Dump(rows);
  EXPECT_FALSE(HasCaption(rows, L"Use data for up to"));

  // The counterpart of the loop above: index 1 must really reach "F2", or the fallback to "F1"
  // could hide an index that is ignored.
  builder.SetFnIndex(1);
  builder.Collect(kReceiverColumn, rows);
  EXPECT_EQ(rows.front(), (SummaryItem{L"Name", L"Beta"}));
}

TEST_F(FnSummaryTest, SimPinsAppearOnlyAsAsterisksOnScreenInTheListAndInTheLog) {
  const std::wstring pin = L"3759";
  // Makes sure the default PIN of the first card is the one searched for below. If the default
  // changed, the checks that it is absent would pass without proving anything.
  ASSERT_EQ(Settings::GetValueTextById("Stng/Communication/GSM_GPRS/SimCard1/PIN"), pin);
  Set({{"Stng/Gnss/TransmitData/GSMFormat", L"RTK - CMR"}, {"Stng/Communication/GSM_GPRS/UseSimCard", L"simcard1"},
       {"Stng/Communication/GSM_GPRS/SimCard1/UsePin", L"on"}});
  // Both captures have to exist before the first Collect, so that anything logged while rows are
  // built is seen, in the general log and in the survey manager's.
  TestSupport::LogCapture log;
  TestSupport::LogCapture surveyLog(Util::LogSurveyManager);

  Rows rows = Collect();
  EXPECT_TRUE(HasRun(rows, {{L"GSM", L"Transmitter"}, {L"", L"Pin, ****"}})) << Dump(rows);
  // The report pairs are narrow strings, hence the literal here instead of the wide pin.
  for (const auto& pair : CollectReportPairs()) EXPECT_EQ(pair.second.find("3759"), std::string::npos);

  // A PIN of a different length on the other card: "12" becomes "**" where "3759" became "****".
  // This card's row also has a real caption.
  Set({{"Stng/Communication/GSM_GPRS/UseSimCard", L"simcard2"}, {"Stng/Communication/GSM_GPRS/SimCard2/UsePin", L"on"},
       {"Stng/Communication/GSM_GPRS/SimCard2/PIN", L"12"}});
  rows = Collect();
  EXPECT_TRUE(HasRun(rows, {{L"GSM", L"Transmitter"}, {L"Pin", L"**"}})) << Dump(rows);
  // An empty PIN with the switch still on keeps the row and leaves its value empty.
  Set({{"Stng/Communication/GSM_GPRS/SimCard2/PIN", L""}});
  EXPECT_TRUE(HasRun(Collect(), {{L"GSM", L"Transmitter"}, {L"Pin", L""}}));
  // Back to the first card before the screen opens, since the checks below look for that card's
  // PIN.
  Set({{"Stng/Communication/GSM_GPRS/UseSimCard", L"simcard1"}});

  manager_->SwitchToScreen(CKP4StatusBarActionScreen::kScreenId, nullptr, Commands::kForward);
  RunSlide();
  RunUntilIdle();
  ASSERT_EQ(CurrentId(), CKP4StatusBarActionScreen::kScreenId);
  // Guards against an empty success: a screen without any cells would also contain no PIN, so the
  // masked text must have been seen at least once.
  bool shown = false;
  for (KP4LabelControlWithCaption* cell : Cells()) {
    const std::wstring value = cell->GetValueLabel()->GetLabel()->GetText().ToWide();
    EXPECT_EQ(value.find(pin), std::wstring::npos);
    // On screen the caption text carries its colon, and for the first card that text sits inside
    // the value, so "Pin, ****" of the collected rows reads "Pin:, ****" here.
    if (value.find(L"Pin:, ****") != std::wstring::npos) shown = true;
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(log.TextNow().find(pin), std::wstring::npos);
  EXPECT_EQ(surveyLog.TextNow().find(pin), std::wstring::npos);
}

TEST_F(FnSummaryTest, CurrentSettingsLaysTheColumnsOutSideBySideFromTheTop) {
  // Measurable fonts: every character 4 wide, every line 8 high.
  auto* fonts = new CFntWrapRecorder(gfx_);
  // The recorder must be in place before the screen is created, because the cell heights checked
  // below come from its line height.
  CFntWrap::SetInstance(fonts);
  // Removes the font instance when the test body ends, including the early return of a failed
  // ASSERT, so that later tests do not run with these fonts.
  struct FontsGone {
    ~FontsGone() { CFntWrap::DeleteInstance(); }
  } fontsGone;
  for (const wchar_t* font : {L"FNT_18_BOLD", L"FNT_20"})
    fonts->LoadFont(FontResource_t_FromString(font), "font.ttf", 8, 0);
  // The label control breaks lines at line breaks only: a value of three lines.
  Set({{"Stng/Gnss/ReceiverName", L"Rover\nof the\nnorth"}});
  manager_->SwitchToScreen(CKP4StatusBarActionScreen::kScreenId, nullptr, Commands::kForward);
  RunSlide();
  RunUntilIdle();
  ASSERT_EQ(CurrentId(), CKP4StatusBarActionScreen::kScreenId);

  // The map sorts by left edge, so its first entry is the leftmost column, the receiver's. A
  // fourth key would mean that some cell is out of line with its column.
  std::map<int, std::vector<KP4LabelControlWithCaption*>> columns;  // by left edge
  for (KP4LabelControlWithCaption* cell : Cells()) columns[int(cell->GetRelXPos())].push_back(cell);
  ASSERT_EQ(columns.size(), 3u);
  std::vector<float> tops;
  for (auto& column : columns) {
    auto& cells = column.second;
    // Cells come in child order, which the test does not rely on; sorting by top edge makes
    // front() the uppermost cell and index 1 the one below it.
    std::sort(cells.begin(), cells.end(),
              [](const CGUIObject* a, const CGUIObject* b) { return a->GetRelYPos() < b->GetRelYPos(); });
    tops.push_back(cells.front()->GetRelYPos());
  }
  EXPECT_EQ(tops[0], tops[1]);
  EXPECT_EQ(tops[1], tops[2]);

  KP4LabelControlWithCaption* name = columns.begin()->second.front();
  EXPECT_EQ(name->GetCaptionLabel()->GetLabel()->GetText().ToWide(), L"Name:");
  // The value of three lines: the cell grows by whole lines of the value's font.
  KP4LabelControlWithCaption* code = columns.begin()->second[1];
  EXPECT_EQ(code->GetCaptionLabel()->GetLabel()->GetText().ToWide(), L"Code:");
  // "Code" has a one-line value and gives the unit of height, 8. The three-line name must then be
  // 3 * 8 = 24 high.
  const float line = code->GetHeight();
  ASSERT_EQ(line, 8.0f);
  EXPECT_EQ(name->GetHeight(), 3 * line);
  // Rows without caption show no ":".
  for (const auto& column : columns)
    for (const KP4LabelControlWithCaption* cell : column.second) {
      // Applies to the cells of all three columns: a caption is either empty or ends in a colon,
      // so a lone ":" in front of an uncaptioned row would need a caption text and is not produced
      // for an empty one.
      const std::wstring caption = cell->GetCaptionLabel()->GetLabel()->GetText().ToWide();
      EXPECT_TRUE(caption.empty() || caption.back() == L':') << std::string(caption.begin(), caption.end());
    }
}

}  // namespace
}  // namespace FnScreen
