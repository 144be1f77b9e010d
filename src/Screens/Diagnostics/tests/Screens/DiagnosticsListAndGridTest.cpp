// Screen 78 in both controlling modes, the file it writes when left, and the colours of the
// results grid (82).

#include "Commands/SwitchToScreen.h"
#include "DiagnosticsScreensFixture.h"
#include "Diagnostics/Models/CKP4LocalTestCombinedModelBase.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Screens/Diagnostics/Screens/CKP4LocalTestSelectionScreen.h"
#include "Screens/Diagnostics/Screens/CKP4TestResultsScreen.h"

using namespace Diagnostics;
using Colour = Diagnostics::Screens::CKP4TestResultsScreen::Colour;

namespace {

class DiagnosticsListAndGridTest : public DiagnosticsScreensTest {
 protected:
  std::vector<std::pair<std::wstring, int>> Entries() {
    std::vector<std::pair<std::wstring, int>> entries;
    for (CKP4ButtonControl* button : Buttons()) {
      const auto* command = dynamic_cast<const Commands::SwitchToScreen*>(button->GetCommand().get());
      entries.emplace_back(button->GetCaption().ToWide(), command ? command->GetScreenId() : 0);
    }
    return entries;
  }
  void ResetResults() {
    CKP4LocalTestsModel& store = CKP4LocalTestsModel::GetInstance();
    for (const int id : {68, 69, 72, 73, 74, 75, 76, 77, 79, 80, 83, 84}) {
      store.GetModel(id)->SetResult(NotTested);
      if (auto* combined = store.GetModelAs<CKP4LocalTestCombinedModelBase>(id))
        for (auto& part : combined->GetPartials()) part->SetResult(NotTested);
    }
  }
};

TEST_F(DiagnosticsListAndGridTest, ModeOneOffersEveryTest) {
  host_.mode = 1;
  Show(78);
  const std::vector<std::pair<std::wstring, int>> expected = {
      {L"Speaker Test", 80},   {L"GSM Test", 72},           {L"LED Test", 76},     {L"Microphone Test", 79},
      {L"Top Camera Test", 83}, {L"Headset SP Test", 74},   {L"Bottom Camera Test", 68},
      {L"Headset Mic Test", 73}, {L"Compass Test", 70},     {L"Levels Test", 77},  {L"Video Test", 84},
      {L"Keypads Test", 75},   {L"Charger Test", 69},       {L"Ethernet Test", 71}, {L"Test Results", 82},
      {L"Test Client", 81}};
  EXPECT_EQ(Entries(), expected);
  const BottomLineButtons& bottom = Current()->GetBottomLineButtons();
  EXPECT_EQ(bottom.left.caption.ToWide(), L"Back");
  EXPECT_FALSE(bottom.right.shown);
  Run(bottom.left.command);
  EXPECT_EQ(CurrentId(), 380);
}

TEST_F(DiagnosticsListAndGridTest, OtherModesOfferTheEightTestsWithoutTheBoard) {
  host_.mode = 2;
  Show(78);
  const std::vector<std::pair<std::wstring, int>> expected = {
      {L"Speaker Test", 80},     {L"Test Client", 81}, {L"Microphone Test", 79}, {L"Headset SP Test", 74},
      {L"Headset Mic Test", 73}, {L"Keypads Test", 75}, {L"LED Test", 76},       {L"Test Results", 82}};
  EXPECT_EQ(Entries(), expected);
}

TEST_F(DiagnosticsListAndGridTest, AVisitReadsTheFileAndLeavingWritesIt) {
  std::filesystem::create_directories(root_ + "/data/Test Results");
  std::ofstream(ResultsFile()) << "[LED Test]\nResult=1\n";
  Show(78);
  EXPECT_EQ(CKP4LocalTestsModel::GetInstance().GetModel(76)->GetResult(), Passed);
  Show(82);
  const std::string file = ReadWhole(ResultsFile());
  for (const char* section : {"[Bottom Camera Test]\n", "[Compass Test]\nCalibration=-2\n", "[LED Test]\nResult=1\n\n",
                              "[Mac Address]\nEthernet=", "[NAND]\nID="})
    EXPECT_NE(file.find(section), std::string::npos) << section;
  CKP4LocalTestsModel::GetInstance().GetModel(76)->SetResult(NotTested);
}

TEST_F(DiagnosticsListAndGridTest, GridCellsAreWhiteGreenOrRed) {
  ResetResults();
  CKP4LocalTestsModel& store = CKP4LocalTestsModel::GetInstance();
  auto* gsm = store.GetModelAs<CKP4LocalTestCombinedModelBase>(72);
  gsm->FindPartial(1)->SetResult(Passed);
  gsm->FindPartial(2)->SetResult(Failed);
  auto* keypads = store.GetModelAs<CKP4LocalTestCombinedModelBase>(75);
  for (auto& key : keypads->GetPartials()) key->SetResult(Passed);
  keypads->GetPartials().back()->SetResult(NotTested);
  store.GetModel(80)->SetResult(Passed);
  store.GetModel(79)->SetResult(2147483647);
  manager_->SwitchToScreen(82, nullptr, 1);
  RunUntilIdle();
  auto* grid = dynamic_cast<Screens::CKP4TestResultsScreen*>(Current());
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->GetColours().size(), 30u);
  std::map<std::wstring, Colour> byHeader;
  for (std::size_t i = 0; i < 30; ++i) byHeader[grid->GetCells()[i]->GetHint().ToWide()] = grid->GetColours()[i];
  EXPECT_EQ(byHeader[L"GSM 1"], Colour::Green);
  EXPECT_EQ(byHeader[L"GSM 2"], Colour::Red);
  EXPECT_EQ(byHeader[L"Keypads"], Colour::Red) << "one key untested";
  EXPECT_EQ(byHeader[L"Speaker"], Colour::Green);
  EXPECT_EQ(byHeader[L"Mic"], Colour::Red) << "an unreadable result";
  EXPECT_EQ(byHeader[L"Compass"], Colour::Red) << "a fresh compass reads incomplete";
  for (const wchar_t* white : {L"LAN", L"HS SP", L"Levels", L"Voltages", L"Charger", L"UHF 2"})
    EXPECT_EQ(byHeader[white], Colour::White) << white;
  EXPECT_TRUE(grid->GetCells()[0]->GetCaption().IsEmpty());
  ResetResults();
}

TEST_F(DiagnosticsListAndGridTest, TheTestScreensShowNoHintOfTheFocusedButtonOnTheBottomLine) {
  // 78, 82, the compass screen, a screen of the plain pattern (the LED test) and the screens that
  // build their own content: levels, GSM, Ethernet and the test client.
  for (const int id : {78, 82, 70, 76, 77, 72, 71, 81}) {
    SCOPED_TRACE(id);
    Show(380);
    ASSERT_TRUE(window_->GetHintFlag()) << "a switch turns hints on";
    Show(id);
    EXPECT_FALSE(window_->GetHintFlag());
    CKP4ButtonControl* button = nullptr;
    for (CKP4ButtonControl* candidate : Buttons())
      if (candidate->IsFocussable() && !candidate->IsDisabled() && !candidate->IsGrayedOut()) button = candidate;
    if (!button) continue;
    const eC_String before = window_->GetBottomLine()->GetCaption();
    button->SetTextAndHint(button->GetCaption(), eC_String("A hint"));
    ASSERT_TRUE(button->FocusFirst());
    EXPECT_EQ(window_->GetBottomLine()->GetCaption(), before);
  }
}

}  // namespace
