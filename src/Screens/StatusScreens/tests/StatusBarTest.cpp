// The bar in the main window over the real settings and state record: layout, ids, the ring, the
// LED table, the update switches, the tick and the kinds' main paths.

#include <algorithm>
#include <stdexcept>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Camera/FakeCameraDriver.h"
#include "Commands/SwitchToScreen.h"
#include "Devices/Camera/WQCamera.h"
#include "GUILIANI_Ex/Resources/FontTable.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Screens/StatusScreens/CStatusBarButtonKinds.h"
#include "Screens/StatusScreens/StatusBarHooks.h"
#include "Screens/StatusScreens/tests/StatusBarFixture.h"
#include "Localization/IStringResourceProvider.h"
#include "Localization/Translate.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

const int kIds[] = {371, 376, 375, 373, 369, 372, 203, 248, 370, 227};


TEST_F(StatusBarTest, FiveButtonsTheTitleAndFiveButtonsWithTheirIdsAndTargets) {
  ASSERT_EQ(bar_->GetEntryCount(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    CStatusBarButton* button = bar_->GetButtonAt(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetID(), static_cast<ObjectHandle_t>(28 + i));
    EXPECT_FLOAT_EQ(button->GetRelXPos(), i < 5 ? 50.0f * i : 550.0f + 50.0f * (i - 5)) << "position " << i;
    EXPECT_FLOAT_EQ(button->GetWidth(), 50);
    EXPECT_EQ(Target(*button), kIds[i] == 372 ? 230 : kIds[i]) << "the receiver is not connected yet";
    auto* command = dynamic_cast<Commands::SwitchToScreen*>(button->GetInnerButton()->GetCommand().get());
    EXPECT_EQ(command->GetMode(), 2) << "the back slide";
  }
  EXPECT_FLOAT_EQ(bar_->GetTitleLabel()->GetRelXPos(), 250);
  EXPECT_FLOAT_EQ(bar_->GetTitleLabel()->GetWidth(), 300);
  EXPECT_FALSE(bar_->GetTitleLabel()->IsDisabled()) << "the title is a plain label";
  EXPECT_EQ(Button(372).GetAutoTestId(), "TopStatusBar:GNSS");
  EXPECT_EQ(Button(370).GetAutoTestId(), "TopStatusBar:DisplayAudio");
  EXPECT_EQ(Button(376).GetHint().ToWide(), L"WiFi icon");
  // Automation reads a button's own properties only; the satellite button adds its two.
  const AutoTests::PropertyMap base = Button(376).GetAutoTestProperties();
  EXPECT_EQ(base.count("Hint"), 0u) << "the hint is no automation property";
  for (const int id : kIds) {
    const AutoTests::PropertyMap properties = Button(id).GetAutoTestProperties();
    EXPECT_EQ(properties.count("Text"), 0u) << id;
    std::size_t extra = 0;
    for (const auto& entry : properties) extra += base.count(entry.first) ? 0 : 1;
    EXPECT_EQ(extra, id == 372 ? 2u : 0u) << id;
  }
  EXPECT_EQ(Button(372).GetAutoTestProperties().count("SatelliteCount"), 1u);
  EXPECT_EQ(Button(372).GetAutoTestProperties().count("ConnectionStatus"), 1u);
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(bar_, 1000));
}

// The layers cover the button but its lowest 8 px, the labels the whole button; the count of
// the satellite button is lifted into the upper part, its foot 22 px below the top, and stands
// 8 px in from the left, clear of the receiver's name along the foot.
TEST_F(StatusBarTest, LayersAndLabelsCoverTheButtonAndTheSatelliteCountStandsAboveTheName) {
  const auto rect = [](const CGUIObject& o) {
    return std::vector<float>{o.GetRelXPos(), o.GetRelYPos(), o.GetWidth(), o.GetHeight()};
  };
  for (const int id : kIds) {
    const CStatusBarButton& button = Button(id);
    for (std::size_t i = 0; i < button.GetLayerCount(); ++i)
      EXPECT_EQ(rect(*button.GetImageLayer(i)), (std::vector<float>{0, 0, 50, 48})) << id << " layer " << i;
    for (std::size_t i = 0; i < button.GetLabelCount(); ++i) {
      const CKP4Label& label = *button.GetLabel(i);
      EXPECT_EQ(rect(label), (std::vector<float>{0, 0, 50, 56})) << id << " label " << i;
      EXPECT_FALSE(label.GetLabel()->IsMultiLine()) << id;
      EXPECT_FALSE(label.GetLabel()->IsElided()) << id;
    }
  }
  const CKP4Label& count = *Button(372).GetLabel(0);
  const CGUIRect box = count.GetLabel()->GetBox(count);
  EXPECT_FLOAT_EQ(box.x1 - count.GetAbsXPos(), 8);
  EXPECT_FLOAT_EQ(box.y1 - count.GetAbsYPos(), 0);
  EXPECT_FLOAT_EQ(box.GetWidth(), 42);
  EXPECT_FLOAT_EQ(box.GetHeight(), 22);
  const CKP4Label& name = *Button(372).GetLabel(1);
  EXPECT_FLOAT_EQ(name.GetLabel()->GetBox(name).GetHeight(), 56);
}

// A hint by text id is the kit's string of that id; this kit's table holds none, so the hint
// empties rather than keeping the translated one.
TEST_F(StatusBarTest, AHintByTextIdIsTheKitsStringOfThatId) {
  CStatusBarButton& button = Button(376);
  button.SetHint(Localization::TranslatedText(eC_String(L"Wi-Fi"), eC_String(L"ignored"), eC_String(), eC_String()));
  EXPECT_EQ(button.GetHint().ToWide(), L"Wi-Fi");
  button.UpdateHint(7);
  EXPECT_TRUE(button.GetHint().IsEmpty());
}

// Automation finds a button by its kind's name and by its position in the bar, the way the
// scripted map run taps the map's button.
TEST_F(StatusBarTest, AutomationFindsEachButtonByNameAndByPosition) {
  AutoTests::AutoTestObjectMap objects;
  AutoTests::AddAutoTestDescendants(objects, *bar_);
  for (std::size_t i = 0; i < 10; ++i)
    EXPECT_EQ(objects["TopStatusBar:" + std::to_string(i)], bar_->GetButtonAt(i)) << "position " << i;
  EXPECT_EQ(objects.at("TopStatusBar:6"), &Button(203));
  EXPECT_EQ(objects.at("TopStatusBar:Map"), &Button(203));
  EXPECT_EQ(objects.count("TopStatusBar:10"), 0u);
}

TEST_F(StatusBarTest, AnIdWithoutAKindIsRefusedAndTheBarIsNotBuilt) {
  const std::size_t children = window_->GetNumberOfChildren();
  try {
    CKP4StatusBar bar({{371, L"Net"}, {999, L"?"}}, window_, 0, 0, 800, 56);
    FAIL() << "built";
  } catch (const std::invalid_argument& refused) {
    EXPECT_STREQ(refused.what(), "No supported");
  }
  EXPECT_EQ(window_->GetNumberOfChildren(), children);
}

TEST_F(StatusBarTest, TheRingOfScreenIdsAndOfFocusNeighbours) {
  struct Step {
    int id, next, previous;
  };
  for (const Step s : {Step{227, 371, 370}, {371, 376, 227}, {369, 372, 373}, {999, 999, 999}}) {
    EXPECT_EQ(bar_->GetNextScreenId(s.id), s.next) << s.id;
    EXPECT_EQ(bar_->GetPreviousScreenId(s.id), s.previous) << s.id;
  }
  // Home's bottom line steps to the first and the last button's screens.
  const std::vector<int> ids = static_cast<const IStatusBarScreens&>(*bar_).GetButtonScreenIds();
  ASSERT_EQ(ids.size(), 10u);
  EXPECT_EQ(ids.front(), 371);
  EXPECT_EQ(ids.back(), 227);
  EXPECT_EQ(Button(227).GetNeighbour(DIR_RIGHT), 28) << "the battery leads round to Ethernet";
  EXPECT_EQ(Button(371).GetNeighbour(DIR_LEFT), 37);
  EXPECT_EQ(Button(369).GetNeighbour(DIR_RIGHT), 33);
  EXPECT_EQ(Button(369).GetNeighbour(DIR_UP), CGUIObject::NEIGHBOUR_NONE);

  auto* extra = new CKP4Label(nullptr, 0, 0, 40, 56, eC_String(L"x"));
  bar_->SetExtraControl(extra);
  EXPECT_EQ(extra->GetID(), 38);
  EXPECT_EQ(Button(369).GetNeighbour(DIR_RIGHT), 38) << "the extra control comes first";
  EXPECT_EQ(extra->GetNeighbour(DIR_RIGHT), 33);
  EXPECT_EQ(Button(372).GetNeighbour(DIR_LEFT), 38);
  bar_->ClearExtraControl();
  EXPECT_EQ(bar_->GetExtraControl(), nullptr);
  EXPECT_EQ(Button(369).GetNeighbour(DIR_RIGHT), 33);

  bar_->FocusButton(370);
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), Button(370).GetInnerButton());
  EXPECT_EQ(Button(370).GetLook(), CStatusBarButton::kFocusedLook);
  bar_->FocusButton(999);
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), Button(370).GetInnerButton()) << "an unknown id moves nothing";
}

// Asked to take the focus, the bar lets the window's policy choose: with "Dummy" it reports
// success and focuses nothing.
TEST_F(StatusBarTest, TheBarAnswersTheFocusRequestThroughTheWindowsPolicy) {
  window_->SetNavigationMode(Navigation::kDummy);
  CGUIFocus::SetFocussedObject(nullptr);
  EXPECT_TRUE(bar_->FocusFirst());
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), nullptr);
  window_->SetNavigationMode(Navigation::kFirstLast);
  EXPECT_TRUE(bar_->FocusFirst());
  EXPECT_TRUE(bar_->ContainsFocus());
}

TEST_F(StatusBarTest, TheTitleFollowsTheText) {
  bar_->SetTitle(L"Satellites");
  EXPECT_EQ(bar_->GetTitle().ToWide(), L"Satellites");
  EXPECT_TRUE(bar_->GetTitleLabel()->GetLabel()->IsMultiLine()) << "a title takes its lines";
  bar_->SetTitle(L"");
  EXPECT_TRUE(bar_->GetTitle().IsEmpty());
  EXPECT_FALSE(bar_->GetTitleLabel()->GetLabel()->IsMultiLine()) << "an empty title has the property cleared";
}

TEST_F(StatusBarTest, AScreenSwitchShowsTheTitleTheActionScreenHid) {
  bar_->SetTitle(L"Satellites");
  bar_->HideTitleAndBackground();
  ASSERT_TRUE(bar_->GetTitleLabel()->IsInvisible());
  bar_->ResetForScreen();
  EXPECT_FALSE(bar_->GetTitleLabel()->IsInvisible());
}

TEST_F(StatusBarTest, TheFrontLedSettingsGoThroughTheLevelTable) {
  Write(CKP4StatusBar::kRedBrightness, L"3");
  Write(CKP4StatusBar::kGreenBrightness, L"10");
  Write(CKP4StatusBar::kRedBrightness, L"12");
  const auto levels = devices_.board.GetDummyModel().GetFrontLedLevels();
  ASSERT_GE(levels.size(), 3u);
  EXPECT_EQ(levels[levels.size() - 2], std::make_pair(4, 255));
  EXPECT_EQ(levels.back(), std::make_pair(12, 255)) << "a level out of the table is sent as it is";
}

TEST_F(StatusBarTest, AnUpdateSwitchOffFreezesTheButtonAndOnResumesIt) {
  CStatusBarButton& gnss = Button(372);
  bar_->Tick();
  ASSERT_TRUE(gnss.IsBlinking()) << "disconnected: red blink";
  EXPECT_EQ(gnss.GetBlinkColor(), (StyleColor::FromStyle({255, 0, 0, 255})));
  const bool phase = gnss.GetBlinkPhase();
  bar_->Tick();
  EXPECT_NE(gnss.GetBlinkPhase(), phase) << "every other tick";
  Write("Stng/Temporary/StatusBar/UpdateButtonGPS", L"off");
  devices_.state.SetGnssBoardState(2);
  const bool frozen = gnss.GetBlinkPhase();
  bar_->Tick();
  bar_->Tick();
  EXPECT_EQ(gnss.GetBlinkPhase(), frozen);
  EXPECT_EQ(Target(gnss), 230) << "frozen: the connection is not seen";
  Write("Stng/Temporary/StatusBar/UpdateButtonGPS", L"on");
  bar_->Tick();
  EXPECT_EQ(Target(gnss), 372);
  EXPECT_FALSE(gnss.IsBlinking());
  EXPECT_FALSE(gnss.GetBlinkPhase());
}

TEST_F(StatusBarTest, TheGnssButtonAnimatesWhileConnectingAndShowsTheConnection) {
  CStatusBarButton& gnss = Button(372);
  EXPECT_EQ(gnss.GetAutoTestProperties().at("ConnectionStatus"), "Disconnected") << "before the first tick";
  EXPECT_EQ(gnss.GetLayerImage(0), 3);
  devices_.state.SetGnssBoardState(1);
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    bar_->Tick();
    frames.push_back(gnss.GetLayerImage(0));
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0}));
  devices_.state.SetGnssBoardState(2);
  bar_->Tick();
  EXPECT_EQ(gnss.GetLayerImage(0), 2);
  EXPECT_EQ(LabelText(gnss), L"--") << "no receiver port";
  EXPECT_EQ(gnss.GetAutoTestProperties().at("ConnectionStatus"), "Connected");
  EXPECT_EQ(gnss.GetAutoTestProperties().at("SatelliteCount"), "--");
  devices_.state.SetGnssBoardState(0);
  bar_->Tick();
  EXPECT_EQ(gnss.GetLayerImage(0), 3);
  EXPECT_EQ(Target(gnss), 230);
  for (const auto& name : {std::make_pair(L"AB", L"AB"), std::make_pair(L"Rover", L"Rov")}) {
    Write("Stng/Gnss/ReceiverName", name.first);
    bar_->Tick();
    EXPECT_EQ(LabelText(gnss, 1), name.second);
  }
}

TEST_F(StatusBarTest, BatteryTemperaturePowerAndOverheat) {
  CStatusBarButton& battery = Button(227);
  bar_->Tick();
  EXPECT_EQ(LabelText(battery), L"") << "no temperature before the receiver reports one";
  devices_.state.boardTemperature.store(36.5);
  std::array<std::uint8_t, 18> flags{};
  flags[4] = 1;
  flags[3] = 1;
  devices_.state.SetLedStates(flags);
  bar_->Tick();
  EXPECT_EQ(LabelText(battery), L"37\u00B0C");
  EXPECT_EQ(battery.GetLayerImage(0), 1);
  flags[3] = 0;
  devices_.state.SetLedStates(flags);
  devices_.state.overheatMessagePending.store(1);
  bar_->Tick();
  EXPECT_EQ(battery.GetLayerImage(0), 0);
  EXPECT_EQ(battery.GetBlinkColor(), (StyleColor::FromStyle({255, 131, 10, 255})));
  devices_.state.overheatMessagePending.store(0);
  bar_->Tick();
  EXPECT_FALSE(battery.IsBlinking());
}

TEST_F(StatusBarTest, DisplayAndAudioFollowTheSettingsAndLogTheBrightness) {
  CStatusBarButton& audio = Button(370);
  Write("Stng/Common/DisplayAudio/AudioVolume", L"0");
  EXPECT_EQ(audio.GetLayerImage(1), 4);
  EXPECT_FALSE(audio.GetImageLayer(2)->IsInvisible()) << "the mute mark at volume 0";
  Write("Stng/Common/DisplayAudio/AudioVolume", L"26");
  EXPECT_EQ(audio.GetLayerImage(1), 5);
  EXPECT_TRUE(audio.GetImageLayer(2)->IsInvisible());
  Write("Stng/Common/DisplayAudio/Brightness", L"50");
  EXPECT_EQ(audio.GetLayerImage(0), 1);
  EXPECT_EQ(devices_.device.GetBrightness(), 57);
  devices_.state.SetClockText(L"12:34");
  bar_->Tick();
  EXPECT_EQ(LabelText(audio), L"12:34");
  // A text that is no number reads as the largest integer: it is neither stored nor applied.
  {
    TestSupport::LogCapture log(Util::LogStatusBar);
    Write("Stng/Common/DisplayAudio/Brightness", L"abc");
    EXPECT_EQ(log.TextNow(), L"");
  }
  EXPECT_EQ(devices_.device.GetBrightness(), 57) << "not 15 + 0.85 x 2147483647";
  EXPECT_EQ(audio.GetLayerImage(0), 1);
}

// A bar built at start, before any language change, shows each kind's own first icons: the
// mute mark's own image at volume 0, the GSM and GNSS "off" icons.
TEST_F(StatusBarTest, AFreshBarShowsEachKindsFirstLayout) {
  Write("Stng/Common/DisplayAudio/AudioVolume", L"0");
  Write("Stng/Common/DisplayAudio/Brightness", L"30");
  CKP4StatusBar bar({{370, L"D&A"}, {372, L"GPS"}, {373, L"GSM"}}, window_, 0, 0, 800, 56);
  bar.ApplyStyle(DefaultStyle());
  bar.Tick();
  CStatusBarButton& audio = *bar.GetButton(370);
  EXPECT_EQ(audio.GetLayerImage(0), 0);
  EXPECT_EQ(audio.GetLayerImage(1), 4);
  EXPECT_EQ(audio.GetLayerImage(2), 3) << "the mute mark";
  EXPECT_FALSE(audio.GetImageLayer(2)->IsInvisible());
  EXPECT_EQ(bar.GetButton(372)->GetLayerImage(0), 3);
  EXPECT_EQ(bar.GetButton(373)->GetLayerImage(0), 7) << "no modem";
  window_->RemoveObject(&bar);
}

TEST_F(StatusBarTest, AbsentDevicesShowTheirOffIconsAndTheMapIsReadOnEveryTick) {
  for (int i = 0; i < 5; ++i) bar_->Tick();
  EXPECT_EQ(Button(376).GetLayerImage(0), 3) << "no Wi-Fi network";
  EXPECT_EQ(Button(375).GetLayerImage(0), 4) << "no UHF modem";
  EXPECT_EQ(Button(373).GetLayerImage(0), 7) << "no GSM modem";
  EXPECT_EQ(Button(371).GetLayerImage(0), 1) << "no LAN link";
  EXPECT_EQ(Button(369).GetLayerImage(0), 0) << "no Bluetooth link";
  EXPECT_EQ(LabelText(Button(203)), L"MAP");
  // The map is read on every update: a name changed by any path shows at the next tick.
  const int reads = devices_.mapReads;
  devices_.mapText = L"SEC";
  bar_->Tick();
  EXPECT_EQ(devices_.mapReads, reads + 1);
  EXPECT_EQ(LabelText(Button(203)), L"SEC");
  devices_.state.wifiSignal.store(-65);
  devices_.wifiNetworks = true;
  devices_.state.lanLink.store(1);
  bar_->Tick();
  EXPECT_EQ(Button(376).GetLayerImage(0), 1);
  EXPECT_EQ(Button(371).GetLayerImage(0), 0);
}

// A title that fits between the two groups of buttons keeps its style's font; one wider than
// its place takes the largest smaller size of the same face that fits (every font of the table
// loaded, each letter half its size wide), where in its own size it ran over the buttons (the
// research screen 64's title stood 332 px wide in the 20 px font, over the frames and icons of
// the Bluetooth and the GNSS buttons). The style a caller reads back is the one it gave.
TEST_F(StatusBarTest, OnlyATitleWiderThanItsPlaceTakesASmallerSizeOfItsFace) {
  auto* fonts = new CFntWrapRecorder();
  CFntWrap::SetInstance(fonts);
  const auto& rows = FontTable::PlainFonts();
  for (const FontTable::Row& row : rows)
    fonts->LoadFont(static_cast<FontResource_t>(row.id), eC_String(row.file), row.size, 0);
  bar_->ReapplyStyle();
  const int own = bar_->GetTitleTextStyle().GetFont();
  const auto shown = [&] { return bar_->GetTitleLabel()->GetTextStyle().GetFont(); };
  const auto rowOf = [&](int font) { return *std::find_if(rows.begin(), rows.end(), [font](const FontTable::Row& r) { return r.id == font; }); };
  for (const wchar_t* title : {L"Short", L"", L"Date\nTime"}) {
    bar_->SetTitle(title);
    EXPECT_EQ(shown(), own) << Util::WideToUtf8(title);
  }
  // A title that fills its place to the pixel still fits it.
  const double perLetter = rowOf(own).size / 2.0;
  const std::wstring filling(static_cast<std::size_t>(300.0 / perLetter), L'W');
  ASSERT_GT(filling.size() * perLetter, 292.0);
  bar_->SetTitle(filling.c_str());
  EXPECT_EQ(shown(), own) << filling.size() * perLetter << " px in 300";
  const std::wstring wide = L"CxImageOpenGLRenderResearchScreen";
  ASSERT_GT(wide.size() * rowOf(own).size / 2.0, 300.0) << "wider than the place in its own size";
  bar_->SetTitle(wide.c_str());
  const FontTable::Row taken = rowOf(shown());
  EXPECT_STREQ(taken.file, rowOf(own).file);
  EXPECT_LE(wide.size() * taken.size / 2.0, 300.0);
  bar_->SetTitle(L"Short");
  EXPECT_EQ(shown(), own) << "back to the style's size";
  // An alarm screen keeps the style while the long title shows and puts it back later: the
  // style it got is the given one, so the next short title is not left small.
  bar_->SetTitle(wide.c_str());
  const TextStyleValues kept = bar_->GetTitleTextStyle();
  EXPECT_EQ(kept.GetFont(), own);
  bar_->SetTitleTextStyle(kept);
  bar_->SetTitle(L"Short");
  EXPECT_EQ(shown(), own);
  CFntWrap::DeleteInstance();
}

TEST_F(StatusBarTest, TheTickRunsTheSurveyEventHookAndAFailingButtonEndsThePassQuietly) {
  int checks = 0;
  StatusBarHooks::SetPendingSurveyEventCheck([&] { ++checks; });
  bar_->Tick();
  bar_->Tick();
  StatusBarHooks::SetPendingSurveyEventCheck(nullptr);
  bar_->Tick();
  EXPECT_EQ(checks, 2);
  // Every tick asks the window's keeper to bring the main window back to the front.
  int keeps = 0;
  StatusBarHooks::SetForegroundKeeper([&] {
    EXPECT_FALSE(bar_->IsRefreshRunning()) << "after the buttons' pass";
    ++keeps;
  });
  bar_->Tick();
  StatusBarHooks::SetForegroundKeeper(nullptr);
  bar_->Tick();
  EXPECT_EQ(keeps, 1);

  // The UHF button (position 2) fails, with a std::exception or anything else: the pass ends
  // there, quietly; the next tick tries again.
  for (bool TestStatusDevices::*fails : {&TestStatusDevices::uhfFails, &TestStatusDevices::uhfFailsOddly}) {
    devices_.state.SetClockText(L"");
    bar_->Tick();
    devices_.*fails = true;
    devices_.state.SetClockText(L"09:00");
    {
      TestSupport::LogCapture log(Util::LogStatusBar);
      EXPECT_NO_THROW(bar_->Tick());
      EXPECT_NO_THROW(bar_->Tick());
      EXPECT_EQ(log.Text(), L"");
    }
    EXPECT_EQ(LabelText(Button(370)), L"") << "the buttons after the failing one wait";
    EXPECT_FALSE(bar_->IsRefreshRunning());
    devices_.*fails = false;
    bar_->Tick();
    EXPECT_EQ(LabelText(Button(370)), L"09:00");
  }
}

// The bar hears the string resource provider's language event itself.
TEST_F(StatusBarTest, ALanguageChangeRebuildsTheButtonsWithTheSameLayout) {
  const std::wstring language = GetStringResourceProvider()->GetLanguage();
  // A mark on the old button that a new one does not carry.
  Button(372).SetTextAndHint(eC_String(), eC_String(L"old"));
  bar_->SetTitle(L"Kept");
  GetStringResourceProvider()->SetLanguage(language == L"de-DE" ? L"en-US" : L"de-DE");
  GetStringResourceProvider()->SetLanguage(language.c_str());
  CStatusBarButton* after = &Button(372);
  EXPECT_EQ(after->GetHint().ToWide(), L"Satellite icon") << "a new button";
  EXPECT_EQ(after->GetID(), 33);
  EXPECT_FLOAT_EQ(after->GetRelXPos(), 550);
  EXPECT_EQ(Button(227).GetNeighbour(DIR_RIGHT), 28) << "the ring is linked again";
  EXPECT_EQ(bar_->GetButtonAt(9)->GetID(), 37);
}

// The border images go to the inner button in the order Normal, Selected, Pressed.
TEST_F(StatusBarTest, TheBorderImagesKeepTheirOrder) {
  CKP4StatusBar bar({{372, L"GPS"}}, window_, 0, 0, 800, 56);
  bar.ApplyStyle(DefaultStyle());
  CStatusBarButton& gnss = *bar.GetButton(372);
  const StylesGen::ITopStatusBarBorder border = DefaultStyle().Root().GetTopStatusBar().GetNormal().GetBorder();
  EXPECT_EQ(gnss.GetInnerButton()->GetBackgroundImage(1), border.GetNormal());
  EXPECT_EQ(gnss.GetInnerButton()->GetBackgroundImage(2), border.GetSelected()) << "pressed";
  EXPECT_EQ(gnss.GetInnerButton()->GetBackgroundImage(3), border.GetPressed()) << "focused";
  window_->RemoveObject(&bar);
}

// Each style application updates the buttons twice: once at the end of the bar's own part and
// once more at its end, so a blinking button's phase stands as it was.
TEST_F(StatusBarTest, AStyleApplicationUpdatesTheButtonsTwice) {
  CStatusBarButton& gnss = Button(372);
  bar_->Tick();
  ASSERT_TRUE(gnss.IsBlinking());
  const bool phase = gnss.GetBlinkPhase();
  bar_->ReapplyStyle();
  EXPECT_EQ(gnss.GetBlinkPhase(), phase);
  devices_.state.SetGnssBoardState(1);
  bar_->Tick();
  const int frame = gnss.GetLayerImage(0);
  bar_->ReapplyStyle();
  EXPECT_EQ(gnss.GetLayerImage(0), (frame + 2) % 4) << "the connecting animation took two steps";
}

// The focus leaving a button shows it normal, even while the highlight still lies on it; the
// focus coming shows it focused.
TEST_F(StatusBarTest, TheLookFollowsTheFocusNotifications) {
  CStatusBarButton& audio = Button(370);
  bar_->FocusButton(370);
  ASSERT_EQ(audio.GetLook(), CStatusBarButton::kFocusedLook);
  CGUIFocus::SetHighlightedObject(audio.GetInnerButton());
  bar_->FocusButton(227);
  EXPECT_EQ(audio.GetLook(), CStatusBarButton::kNormalLook);
  EXPECT_EQ(Button(227).GetLook(), CStatusBarButton::kFocusedLook);
  CGUIFocus::SetHighlightedObject(nullptr);
}

// Both picture-taking settings at -2 or less shut the camera down with its log line, even one
// already stopped (the driver is told to stop each time); raising one above -2 starts it once,
// and a running camera is not started again.
TEST_F(StatusBarTest, ThePictureSettingsStartAndStopTheCamera) {
  class CountingDriver : public CameraDriver::FakeCameraDriver {
   public:
    bool Stop() override {
      ++stops;
      return FakeCameraDriver::Stop();
    }
    int stops = 0;
  };
  auto driver = std::make_unique<CountingDriver>();
  CountingDriver* fake = driver.get();
  CameraHost host;
  host.deviceKind = [] { return 1; };
  host.readSetting = [](const char*, int fallback) { return fallback; };
  host.sleep = [](int) {};
  host.calibrationDataFolder = "/nonexistent-camera-data";
  WQCamera camera(std::move(driver), std::move(host));
  ASSERT_TRUE(camera.Initialize(0));
  devices_.camera = &camera;
  TestSupport::LogCapture log(Util::LogDefault);
  Write(CKP4StatusBar::kFrontPicture, L"-1");
  EXPECT_TRUE(camera.IsRunning());
  EXPECT_TRUE(fake->IsStreaming());
  Write(CKP4StatusBar::kBottomPicture, L"5");
  Write(CKP4StatusBar::kFrontPicture, L"-2");
  Write(CKP4StatusBar::kBottomPicture, L"-3");
  EXPECT_FALSE(camera.IsRunning());
  EXPECT_FALSE(fake->IsStreaming());
  EXPECT_EQ(fake->stops, 1);
  Write(CKP4StatusBar::kBottomPicture, L"-4");
  EXPECT_EQ(fake->stops, 2);
  EXPECT_FALSE(camera.IsRunning());
  const std::wstring text = log.TextNow();
  const auto count = [&](const std::wstring& line) {
    std::size_t n = 0;
    for (std::size_t at = text.find(line); at != std::wstring::npos; at = text.find(line, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(L"Running camera..."), 1u) << text;
  EXPECT_EQ(count(L"Stoping camera..."), 2u) << text;
  devices_.camera = nullptr;
}

}  // namespace
