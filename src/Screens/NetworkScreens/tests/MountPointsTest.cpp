// The caster's mount points: the pages of a source table, the request off the GUI thread against
// the test caster on loopback (listed, picked, refused, cancelled) and the screen over it.

#include <atomic>
#include <chrono>

#include "Commands/SwitchToScreen.h"
#include "NetworkServices/Ntrip/SourceTable.h"
#include "Screens/NetworkScreens/CKP4InternetServicesScreen.h"
#include "Screens/NetworkScreens/CKP4MountPointsScreen.h"
#include "Screens/NetworkScreens/MountPointPages.h"
#include "Screens/NetworkScreens/SourceTableFetch.h"
#include "Screens/NetworkScreens/tests/NetworkScreensFixture.h"
#include "TestCaster.h"

using namespace NetworkScreens;

namespace {

// Source tables are built as text and paged without a network; then the fetch and its screen run
// against a caster on loopback. Streams are named M0 upwards, so a name tells its position in the
// table. The screen fixture starts the caster and writes its address and port to the client's
// settings before the services screen opens. Fetch then taps through to the list and runs the GUI
// loop until the answer is shown. A fault has to be set before the request that is to meet it.
std::string Table(std::size_t streams) {
  std::string text;
  for (std::size_t i = 0; i < streams; ++i)
    text += "STR;M" + std::to_string(i) + ";Town " + std::to_string(i) + ";RTCM 3.2;1004(1);2;GPS+GLO;NET;DEU;50.1;8.6;1;0;sNTRIP;none;B;N;9600;\r\n";
  return text + "ENDSOURCETABLE\r\n";
}

}  // namespace

TEST(MountPointPagesTest, TenToAPageWithTheStreamsFields) {
  const MountPointPages pages(Ntrip::ParseSourceTable(Table(5000)));
  EXPECT_EQ(pages.RowCount(), 5000u);
  EXPECT_EQ(pages.PageCount(), 500u);
  // Paging moves the object's own index, so the walk needs a copy that is not const. With 5000
  // streams, ten to a page, the last index is 499 and the last row is M4999.
  MountPointPages walk = pages;
  std::vector<MountPointRow> first = walk.PageRows();
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(first[0].mountPoint, "M0");
  EXPECT_EQ(first[0].identifier, "Town 0");
  EXPECT_EQ(first[0].format, "RTCM 3.2");
  EXPECT_EQ(first[0].navigation, "GPS+GLO");
  EXPECT_EQ(first[0].country, "DEU");
  EXPECT_FALSE(walk.Previous());
  while (walk.Next()) {
  }
  EXPECT_EQ(walk.PageIndex(), 499u);
  EXPECT_EQ(walk.PageRows().back().mountPoint, "M4999");
}

TEST(MountPointPagesTest, OutsideInputIsBoundedAndStreamsThatCannotBeAskedForAreLeftOut) {
  // Three STR lines have a slash, a blank or no name and are left out. The CAS line is no stream
  // and is not counted. "%s%n" is a valid name and takes the first place, so of the kMaxRows + 5
  // streams that follow six do not fit.
  const std::string bad = "STR;A/B;slash;RTCM 3;;;;;;\r\nSTR;A B;blank;RTCM 3;;;;;;\r\nSTR;;empty;;\r\n"
                          "CAS;caster.example;2101;x\r\nSTR;%s%n;format;RTCM 3;;;;;;\r\n";
  const MountPointPages pages(Ntrip::ParseSourceTable(bad + Table(MountPointPages::kMaxRows + 5)));
  EXPECT_EQ(pages.RowCount(), MountPointPages::kMaxRows);
  EXPECT_EQ(pages.LeftOut(), 3u + 6u) << "three that cannot be asked for, six over the bound";
  EXPECT_EQ(pages.PageRows().front().mountPoint, "%s%n") << "kept as data";

  const MountPointPages empty(Ntrip::ParseSourceTable("ENDSOURCETABLE\r\n"));
  EXPECT_EQ(empty.RowCount(), 0u);
  // A table without streams still has one page, so the page count is never zero here.
  EXPECT_EQ(empty.PageCount(), 1u);
  EXPECT_TRUE(empty.PageRows().empty());
}

TEST(SourceTableFetchTest, ARequestLeftRunningIsCancelledAndJoinedWithoutAReport) {
  NtripTest::TestCaster caster;
  ASSERT_TRUE(caster.Start());
  caster.SetFault(NtripTest::CasterFault::SilenceBeforeReply);
  // Declared outside the block because the callback refers to it until the fetch is gone.
  std::atomic<int> reports{0};
  const auto started = std::chrono::steady_clock::now();
  {
    SourceTableFetch fetch;
    Ntrip::NtripSettings settings;
    settings.port = caster.GetPort();
    ASSERT_TRUE(fetch.Start(settings, [&](FetchResult) { ++reports; }));
    EXPECT_FALSE(fetch.Start(settings, [&](FetchResult) { ++reports; })) << "one request at a time";
    // Once the caster has logged the request it is surely under way, so leaving the block meets a
    // running request and not one still to be sent.
    ASSERT_TRUE(TestSupport::WaitFor([&] { return !caster.GetRequestLog().empty(); }));
  }  // left: cancelled and waited for
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
  // Read after the destructor has joined the work, so no report can still be on its way.
  EXPECT_EQ(reports.load(), 0);
}

namespace {

class MountPointsScreenTest : public NetworkScreensTest {
 protected:
  void SetUp() override {
    // The base comes first: Write and Open need the settings and the screen manager. The services
    // screen is opened last, when the values it reads are in place.
    NetworkScreensTest::SetUp();
    NtripTest::CasterOptions options;
    options.mounts = {"MOUNT", "OTHER"};
    caster_ = std::make_unique<NtripTest::TestCaster>(options);
    ASSERT_TRUE(caster_->Start());
    Write(kRoot + "IPAddress", L"127.000.000.001");
    Write(kRoot + "TCPport", std::to_wstring(caster_->GetPort()));
    Write(kRoot + "Username", L"user");
    Write(kRoot + "Password", L"pass");
    Write("Stng/Vrs/NetworkServices/NetworkClientType", L"ntrip_client");
    Open(CKP4InternetServicesScreen::kScreenId);
  }
  void TearDown() override {
    caster_.reset();
    NetworkScreensTest::TearDown();
  }
  // Null while another screen is current, so it also tells whether the list is open.
  CKP4MountPointsScreen* Screen() { return dynamic_cast<CKP4MountPointsScreen*>(Current()); }
  // Opens the list from 296 and asks the caster; true once the request ended.
  bool Fetch() {
    // Both screens have a control with this id: the first tap opens the list, the second one, on
    // the list, sends the request. The services screen must therefore be current when this is
    // called.
    TapOn("Get Mount Points");
    if (!Screen()) return false;
    TapOn("Get Mount Points");
    // The end of the request and the change of the text are both awaited, so callers can read the
    // result at once. False after the 15 seconds of LoopUntil.
    return LoopUntil([this] { return Screen() && !Screen()->IsFetching() && Screen()->GetStateText() != L"CONNECTING"; });
  }

  const std::string kRoot = "Stng/Vrs/NetworkServices/ntrip_client/settings/";
  std::unique_ptr<NtripTest::TestCaster> caster_;
};

}  // namespace

TEST_F(MountPointsScreenTest, TheCastersStreamsAreListedAndAPickWritesTheMountPoint) {
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Screen()->GetStateText(), L"Mount points: 2  1/1");
  EXPECT_FALSE(Screen()->GetWaitIndicator().IsShown()) << "the table takes the wait cursor away";
  ASSERT_NE(Find<CKP4ValueButtonControl>("MOUNT"), nullptr);
  ASSERT_NE(Find<CKP4ValueButtonControl>("OTHER"), nullptr);
  // Two mounts fill rows 0 and 1, so row 2 is the first one left over.
  EXPECT_TRUE(Screen()->GetRowButton(2)->IsInvisible());

  TapOn("MOUNT");
  EXPECT_EQ(CurrentId(), CKP4InternetServicesScreen::kScreenId);
  EXPECT_EQ(Value(kRoot + "Mountpoint"), L"MOUNT");
  EXPECT_EQ(Find<CKP4ValueButtonControl>("Mount Point")->GetValueText().ToWide(), L"MOUNT");
}

TEST_F(MountPointsScreenTest, RefusalsAndFailuresShowTheStateText) {
  caster_->SetFault(NtripTest::CasterFault::Overload);
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Screen()->GetStateText(), L"CASTER OVERLOAD");
  EXPECT_FALSE(Screen()->GetWaitIndicator().IsShown()) << "so does a refusal";
  EXPECT_EQ(Screen()->GetPages().RowCount(), 0u);

  // A table over the client's 1 MB bound ends the request; nothing of it is listed.
  Open(CKP4InternetServicesScreen::kScreenId);
  caster_->SetFault(NtripTest::CasterFault::HugeSourceTable);
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Screen()->GetStateText(), L"ERROR UNSPECIFIED");
  EXPECT_EQ(Screen()->GetPages().RowCount(), 0u);
  // Without the fault, the next failure can come from the address alone.
  caster_->SetFault(NtripTest::CasterFault::None);

  // A blank address is never asked.
  Open(CKP4InternetServicesScreen::kScreenId);
  Write(kRoot + "IPAddress", L"000.000.000.000");
  // Counted before the attempt; the same count afterwards shows that nothing reached the caster.
  const std::size_t requests = caster_->GetRequestLog().size();
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Screen()->GetStateText(), L"SOCKET FAILED");
  EXPECT_EQ(caster_->GetRequestLog().size(), requests);

  // The caster down.
  Open(CKP4InternetServicesScreen::kScreenId);
  Write(kRoot + "IPAddress", L"127.0.0.1");
  caster_->Stop();
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Screen()->GetStateText(), L"SOCKET FAILED");
}

TEST_F(MountPointsScreenTest, AnEmptyTableListsNothing) {
  NtripTest::CasterOptions options;
  options.mounts = {};
  caster_ = std::make_unique<NtripTest::TestCaster>(options);
  ASSERT_TRUE(caster_->Start());
  // The new caster listens on a port of its own, so the setting has to follow it.
  Write(kRoot + "TCPport", std::to_wstring(caster_->GetPort()));
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Screen()->GetStateText(), L"Mount points: 0");
  for (std::size_t row = 0; row < MountPointPages::kPerPage; ++row) EXPECT_TRUE(Screen()->GetRowButton(row)->IsInvisible());
}

TEST_F(MountPointsScreenTest, LeavingWhileTheCasterIsSilentEndsTheRequest) {
  // Fetch is not used here: it waits for an end that the silent caster does not bring.
  caster_->SetFault(NtripTest::CasterFault::SilenceBeforeReply);
  TapOn("Get Mount Points");
  ASSERT_NE(Screen(), nullptr);
  TapOn("Get Mount Points");
  EXPECT_TRUE(Screen()->IsFetching());
  EXPECT_EQ(Screen()->GetStateText(), L"CONNECTING");
  EXPECT_EQ(Screen()->GetAutoTestProperties()["Waiting"], "on");
  TapOn("Cancel");
  // Checked right after the tap, with no wait: the cancel has to take effect within it.
  EXPECT_FALSE(Screen()->IsFetching());
  EXPECT_EQ(Screen()->GetStateText(), L"Cancelled");
  EXPECT_EQ(Screen()->GetAutoTestProperties()["Waiting"], "off");

  // A second request must start after the cancelled one; this time the screen is left while it
  // runs.
  TapOn("Get Mount Points");
  ASSERT_TRUE(Screen()->IsFetching());
  Commands::BackScreenCommand back;
  back.Do();
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), CKP4InternetServicesScreen::kScreenId);
  EXPECT_EQ(Value(kRoot + "Mountpoint"), L"/") << "nothing written";
}
