// The total-station and laser-meter screens over the instrument simulator on a pty: what is
// greyed out with and without the link, the receive button's two states, the count, Save and
// Clear, and that a reading shown on the meter screen came through the worker's refresh.

#include <atomic>
#include <memory>
#include <thread>

#include "Bluetooth/IVirtualSerialLink.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "InstrumentSimulator.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Instruments/BluetoothLinkArbiter.h"
#include "ScreenModel/Instruments/GnssBoardVirtualSerialPort.h"
#include "Screens/SystemToolsScreens/InstrumentRefresh.h"
#include "Screens/SystemToolsScreens/LeicaDistoD8ConnectionScreen.h"
#include "Screens/SystemToolsScreens/TotalStationConnectionScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/CBluetoothPort.h"
#include "Utils/Ports/PortMap.h"
#include "Utils/Text/TextConversion.h"

namespace {

using SCREEN_MODEL::BluetoothLinkArbiter;
using SCREEN_MODEL::LeicaDistoD8ConnectionModel;
using SCREEN_MODEL::TotalStationConnectionModel;

class StandInLink : public Bluetooth::IVirtualSerialLink {
 public:
  bool IsVirtualPortRegistered() override { return registered; }
  void CloseVirtualSerialPort() override {}
  bool registered = true;
};

class InstrumentScreensTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    SetSystem(1, true);
    Communication::CBluetoothPort::SetOpenSettleTimeMs(0);
    link_ = std::make_shared<StandInLink>();
    SCREEN_MODEL::SetVirtualSerialLink(link_);
    ASSERT_TRUE(simulator_.IsOpen());
    Communication::SetPortMapping(L"COM9", Util::Utf8ToWide(simulator_.GetDevicePath()));
    SCREEN_MODEL::InstrumentTimings quick;
    quick.readTimeoutMs = 50;
    TotalStation().SetTimings(quick);
    TotalStation().SetPortSource([this] { return Port(); });
    Meter().SetTimings(quick);
    Meter().SetPortSource([this] { return Port(); });
  }
  void TearDown() override {
    TotalStation().StopReceiving();
    Meter().StopReceiving();
    TotalStation().WaitUntilIdle(5000);
    Meter().WaitUntilIdle(5000);
    TotalStation().ClearReceivedData();
    TotalStation().SetPortSource(nullptr);
    Meter().SetPortSource(nullptr);
    SCREEN_MODEL::SetVirtualSerialLink(nullptr);
    Communication::ClearPortMappings();
    port_.reset();
    SystemToolsScreensTest::TearDown();
  }
  static TotalStationConnectionModel& TotalStation() {
    return *SCREEN_MODEL::GetProgramScreenModel<TotalStationConnectionModel>();
  }
  static LeicaDistoD8ConnectionModel& Meter() {
    return *SCREEN_MODEL::GetProgramScreenModel<LeicaDistoD8ConnectionModel>();
  }
  BasicPort* Port() {
    if (!port_) {
      port_ = std::make_unique<BasicPort>();
      if (port_->Open(L"Serial:COM9:115200") != 1) return nullptr;
    }
    return port_.get();
  }
  void Play(const std::string& text) {
    InstrumentSim::Script script;
    std::string error;
    ASSERT_TRUE(InstrumentSim::ParseScript(text, script, error)) << error;
    simulator_.Play(script);
    ASSERT_TRUE(simulator_.WaitUntilPlayed(5000));
  }
  // The receive button carries the id the screen builder gave it (its empty caption at build).
  void PressReceive() {
    auto* screen = dynamic_cast<TotalStationConnectionScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    Press(screen->GetReceiveButton()->GetAutoTestId());
  }
  static std::wstring TextOf(CKP4LabelControl* label) { return label->GetLabel()->GetText().ToWide(); }
  // The run reports itself once its thread has begun; its notice refreshes the screen.
  void AwaitReceiving(TotalStationConnectionScreen* screen = nullptr) {
    for (int turn = 0; turn < 1000; ++turn) {
      RunUntilIdle();
      if (TotalStation().IsReceiving() &&
          (!screen || screen->GetReceiveButton()->GetCaption().ToWide() == L"Stop data receiving"))
        return;
      TotalStation().WaitUntilIdle(10);
    }
  }

  std::shared_ptr<StandInLink> link_;
  InstrumentSim::InstrumentSimulator simulator_;
  std::unique_ptr<BasicPort> port_;
};

TEST_F(InstrumentScreensTest, TotalStationButtonsFollowTheLink) {
  Settings::SetValueTextById(TotalStation().TotalStationConnectType().GetSettingId(), L"None", 1);
  Open(TotalStationConnectionScreen::kScreenId);
  auto* screen = dynamic_cast<TotalStationConnectionScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetSendButton()->IsGrayedOut());
  EXPECT_TRUE(screen->GetReceiveButton()->IsGrayedOut());
  EXPECT_EQ(screen->GetReceiveButton()->GetCaption().ToWide(), L"Receive data");
  EXPECT_TRUE(screen->GetSaveButton()->IsGrayedOut());
  EXPECT_TRUE(screen->GetClearButton()->IsGrayedOut());
  EXPECT_EQ(TextOf(screen->GetCountLabel()), L"Received points number:0");

  // Choosing Bluetooth opens the link's screen; the link is ready, so back here both work.
  Press("Bluetooth");
  EXPECT_EQ(CurrentId(), TotalStationConnectionScreen::kBluetoothScreenId);
  Open(TotalStationConnectionScreen::kScreenId);
  screen = dynamic_cast<TotalStationConnectionScreen*>(Current());
  EXPECT_FALSE(screen->GetSendButton()->IsGrayedOut());
  EXPECT_FALSE(screen->GetReceiveButton()->IsGrayedOut());
  // "Disconnect" greys both out at once.
  Press("Disconnect");
  EXPECT_TRUE(screen->GetSendButton()->IsGrayedOut());
  EXPECT_TRUE(screen->GetReceiveButton()->IsGrayedOut());

  // Without the virtual port registered Bluetooth is chosen but not reachable.
  link_->registered = false;
  Settings::SetValueTextById(TotalStation().TotalStationConnectType().GetSettingId(), L"Bluetooth", 1);
  Open(TotalStationConnectionScreen::kScreenId);
  screen = dynamic_cast<TotalStationConnectionScreen*>(Current());
  EXPECT_TRUE(screen->GetSendButton()->IsGrayedOut());

  // A refresh from the worker redraws the reception's state only; the link is judged again when
  // its settings change.
  link_->registered = true;
  screen->Refresh();
  EXPECT_TRUE(screen->GetSendButton()->IsGrayedOut());
  Settings::SetValueTextById(TotalStation().TotalStationConnectType().GetSettingId(), L"None", 1);
  Settings::SetValueTextById(TotalStation().TotalStationConnectType().GetSettingId(), L"Bluetooth", 1);
  RunUntilIdle();
  EXPECT_FALSE(screen->GetSendButton()->IsGrayedOut());
  EXPECT_FALSE(screen->GetReceiveButton()->IsGrayedOut());

  // The Bluetooth choice is judged with them: the receiver took the link while the screen was
  // open, and the next change of the claim greys the choice.
  EXPECT_FALSE(screen->GetBluetoothButton()->IsGrayedOut());
  Settings::SetValueTextById(BluetoothLinkArbiter::kConnectionMode, L"ExternalReceiver", 1);
  Settings::SetValueTextById(BluetoothLinkArbiter::kReceiverConnectionType, L"Bluetooth", 1);
  Press("Disconnect");
  EXPECT_TRUE(screen->GetBluetoothButton()->IsGrayedOut());
  Settings::SetValueTextById(BluetoothLinkArbiter::kConnectionMode, L"InternalReceiver", 1);
}

TEST_F(InstrumentScreensTest, TotalStationReceivesSavesAndClears) {
  Settings::SetValueTextById(TotalStation().TotalStationConnectType().GetSettingId(), L"Bluetooth", 1);
  Open(TotalStationConnectionScreen::kScreenId);
  auto* screen = dynamic_cast<TotalStationConnectionScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  PressReceive();
  AwaitReceiving(screen);
  ASSERT_TRUE(TotalStation().IsReceiving());
  EXPECT_EQ(screen->GetReceiveButton()->GetCaption().ToWide(), L"Stop data receiving");
  EXPECT_TRUE(screen->GetSaveButton()->IsGrayedOut());

  // Leaving the screen does not stop reception; the points arrive meanwhile.
  Show(kHome);
  Play("points 5 1\nend\n");
  ASSERT_TRUE(TotalStation().WaitUntilIdle(5000));
  RunUntilIdle();
  Open(TotalStationConnectionScreen::kScreenId);
  screen = dynamic_cast<TotalStationConnectionScreen*>(Current());
  EXPECT_EQ(screen->GetReceiveButton()->GetCaption().ToWide(), L"Receive data");
  EXPECT_EQ(TextOf(screen->GetCountLabel()), L"Received points number:5");
  EXPECT_FALSE(screen->GetSaveButton()->IsGrayedOut());
  EXPECT_FALSE(screen->GetClearButton()->IsGrayedOut());

  Press("Clear");
  EXPECT_EQ(TextOf(screen->GetCountLabel()), L"Received points number:0");
  EXPECT_TRUE(screen->GetSaveButton()->IsGrayedOut());
  EXPECT_TRUE(screen->GetClearButton()->IsGrayedOut());
}

// The press only starts or stops the run: the caption changes with the run's notice, and the
// button keeps the builder's id whatever it reads.
TEST_F(InstrumentScreensTest, TheReceiveCaptionFollowsTheRunsNoticeNotThePress) {
  TotalStation().SetNotify([] {});
  Settings::SetValueTextById(TotalStation().TotalStationConnectType().GetSettingId(), L"Bluetooth", 1);
  Open(TotalStationConnectionScreen::kScreenId);
  auto* screen = dynamic_cast<TotalStationConnectionScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  const std::string id = screen->GetReceiveButton()->GetAutoTestId();
  EXPECT_EQ(id.rfind("Control ", 0), 0u) << id;
  EXPECT_EQ(Current()->FindAutoTestObject("Receive data"), nullptr);
  // Receiving already, unheard by the screen: a press starts nothing new and changes nothing.
  TotalStation().StartReceiving();
  AwaitReceiving();
  ASSERT_TRUE(TotalStation().IsReceiving());
  Press(id);
  EXPECT_EQ(screen->GetReceiveButton()->GetCaption().ToWide(), L"Receive data");
  screen->Refresh();
  EXPECT_EQ(screen->GetReceiveButton()->GetCaption().ToWide(), L"Stop data receiving");
  EXPECT_EQ(screen->GetReceiveButton()->GetAutoTestId(), id);
  TotalStation().SetNotify({});
}

TEST_F(InstrumentScreensTest, AScreenOpenedDuringARunHearsItsPoints) {
  Settings::SetValueTextById(TotalStation().TotalStationConnectType().GetSettingId(), L"Bluetooth", 1);
  Open(TotalStationConnectionScreen::kScreenId);
  PressReceive();
  AwaitReceiving();
  ASSERT_TRUE(TotalStation().IsReceiving());
  // Someone else held the run's notice in between (as the screenshot walk does).
  Show(kHome);
  TotalStation().SetNotify({});
  Open(TotalStationConnectionScreen::kScreenId);
  auto* screen = dynamic_cast<TotalStationConnectionScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  Play("points 3 1\nend\n");
  for (int turn = 0; turn < 500 && TextOf(screen->GetCountLabel()) != L"Received points number:3"; ++turn) {
    TotalStation().WaitUntilIdle(10);
    RunUntilIdle();
  }
  EXPECT_EQ(TextOf(screen->GetCountLabel()), L"Received points number:3");
}

TEST_F(InstrumentScreensTest, TotalStationKeepsTheNotificationAlreadySet) {
  auto calls = std::make_shared<std::atomic<int>>(0);
  TotalStation().SetNotify([calls] { ++*calls; });
  Settings::SetValueTextById(TotalStation().TotalStationConnectType().GetSettingId(), L"Bluetooth", 1);
  Open(TotalStationConnectionScreen::kScreenId);
  PressReceive();
  for (int turn = 0; turn < 500 && !TotalStation().IsReceiving(); ++turn) TotalStation().WaitUntilIdle(10);
  ASSERT_TRUE(TotalStation().IsReceiving());
  Play("points 1 1\nend\n");
  for (int turn = 0; turn < 500 && TotalStation().CopyReceivedPoints().empty(); ++turn) TotalStation().WaitUntilIdle(10);
  EXPECT_EQ(TotalStation().CopyReceivedPoints().size(), 1u);
  EXPECT_GT(calls->load(), 0) << "the screen kept the notice it found";
  TotalStation().SetNotify(SystemToolsScreens::MakeInstrumentRefresh(TotalStationConnectionScreen::kScreenId));
}

TEST_F(InstrumentScreensTest, MeterReadingReachesTheLabelThroughTheWorker) {
  Settings::SetValueTextById(TotalStation().TotalStationConnectType().GetSettingId(), L"None", 1);
  Settings::SetValueTextById(Meter().TotalStationConnectType().GetSettingId(), L"None", 1);
  Open(LeicaDistoD8ConnectionScreen::kScreenId);
  auto* screen = dynamic_cast<LeicaDistoD8ConnectionScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  // The meter's two layer pickers exist from the first visit on, starting at the first layer.
  for (const Settings::SettingObjectPtr& layer : {Meter().GetSendLayerSetting(), Meter().GetReceiveLayerSetting()}) {
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->GetValue(), L"0");
  }
  EXPECT_TRUE(screen->GetDistanceButton()->IsGrayedOut());
  // The claim re-evaluates the button while the screen stays.
  Settings::SetValueTextById(Meter().TotalStationConnectType().GetSettingId(), L"Bluetooth", 1);
  EXPECT_FALSE(screen->GetDistanceButton()->IsGrayedOut());
  ASSERT_TRUE(Meter().IsReceiving());
  // A refresh before any reading (the worker asks for one as it starts) shows no distance.
  screen->Refresh();
  EXPECT_EQ(TextOf(screen->GetDistanceLabel()), L"");

  // "Get Distance" waits for the meter's reply and then shows it: the meter answers once asked.
  std::thread meter([this] {
    for (int turn = 0; turn < 100000 && !Meter().IsDistanceRequested(); ++turn) std::this_thread::yield();
    Play("reading 1234\n");
  });
  Press("Get Distance");
  meter.join();
  EXPECT_FALSE(Meter().IsDistanceRequested());
  EXPECT_EQ(Meter().GetRequestedDistance(), 1234);
  EXPECT_EQ(TextOf(screen->GetDistanceLabel()), L"Distance: 1234 mm") << "shown when the press returns";

  // Back on the screen: the reading of the last visit is not this visit's measurement.
  Open(LeicaDistoD8ConnectionScreen::kScreenId);
  screen = dynamic_cast<LeicaDistoD8ConnectionScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  screen->Refresh();
  EXPECT_EQ(TextOf(screen->GetDistanceLabel()), L"");

  // A "Get Distance" the meter leaves unanswered shows the distance it last gave.
  SCREEN_MODEL::InstrumentTimings lapsing;
  lapsing.readTimeoutMs = 50;
  lapsing.meterRequestTimeoutMs = 0;
  Meter().SetTimings(lapsing);
  Press("Get Distance");
  EXPECT_EQ(TextOf(screen->GetDistanceLabel()), L"Distance: 1234 mm");
  EXPECT_FALSE(Meter().IsDistanceRequested());
}

// The meter's Bluetooth choice gives way to the receiver and the radio only; its notification is
// the one an earlier screen set; and a refresh from the worker leaves "Get Distance" as it was.
TEST_F(InstrumentScreensTest, MeterScreenChoiceNotificationAndRefresh) {
  Settings::SetValueTextById(TotalStation().TotalStationConnectType().GetSettingId(), L"Bluetooth", 1);
  Open(LeicaDistoD8ConnectionScreen::kScreenId);
  auto* screen = dynamic_cast<LeicaDistoD8ConnectionScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->GetBluetoothButton()->IsGrayedOut()) << "the total station's claim";
  Settings::SetValueTextById(TotalStation().TotalStationConnectType().GetSettingId(), L"None", 1);
  Settings::SetValueTextById(BluetoothLinkArbiter::kConnectionMode, L"ExternalReceiver", 1);
  Settings::SetValueTextById(BluetoothLinkArbiter::kReceiverConnectionType, L"Bluetooth", 1);
  Open(LeicaDistoD8ConnectionScreen::kScreenId);
  screen = dynamic_cast<LeicaDistoD8ConnectionScreen*>(Current());
  EXPECT_TRUE(screen->GetBluetoothButton()->IsGrayedOut()) << "the receiver's claim";
  Settings::SetValueTextById(BluetoothLinkArbiter::kConnectionMode, L"InternalReceiver", 1);

  // Whatever notification the model already has stays.
  auto calls = std::make_shared<std::atomic<int>>(0);
  Meter().SetNotify([calls] { ++*calls; });
  Settings::SetValueTextById(Meter().TotalStationConnectType().GetSettingId(), L"Bluetooth", 1);
  Open(LeicaDistoD8ConnectionScreen::kScreenId);
  screen = dynamic_cast<LeicaDistoD8ConnectionScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->GetDistanceButton()->IsGrayedOut());
  Play("reading 4321\n");
  // The reading is taken, then the worker notifies.
  for (int turn = 0; turn < 500 && (Meter().GetDistance() != 4321 || calls->load() == 0); ++turn)
    Meter().WaitUntilIdle(10);
  EXPECT_EQ(Meter().GetDistance(), 4321);
  EXPECT_GT(calls->load(), 0);
  Meter().SetNotify(&LeicaDistoD8ConnectionScreen::PostRefresh);

  // The link is judged when the claim changes, not on the worker's refresh.
  link_->registered = false;
  screen->Refresh();
  EXPECT_FALSE(screen->GetDistanceButton()->IsGrayedOut());
  Settings::SetValueTextById(Meter().TotalStationConnectType().GetSettingId(), L"None", 1);
  Settings::SetValueTextById(Meter().TotalStationConnectType().GetSettingId(), L"Bluetooth", 1);
  EXPECT_TRUE(screen->GetDistanceButton()->IsGrayedOut());
}

}  // namespace
