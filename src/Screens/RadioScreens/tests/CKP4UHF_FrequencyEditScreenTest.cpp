// The frequency list screen's Select after a confirmed Delete, and the keyboard's way there and
// back.

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Screens/MessageScreen/CKP4MessageScreen.h"
#include "Screens/RadioScreens/CKP4UHF_FrequencyEditScreen.h"
#include "Screens/RadioScreens/tests/RadioScreensFixture.h"

namespace {

std::wstring RowText(CKP4UHF_FrequencyEditScreen* screen, int row) {
  const auto* item = dynamic_cast<const CKP4ModelItemText*>(screen->GetRows().GetItem(row, 0));
  return item ? item->GetText().ToWide() : std::wstring();
}

// Delete is confirmed on the message screen, which comes back to the list: the list is loaded
// again, so the row Select then picks is one that is still listed, and it is sent as it stands.
TEST_F(RadioScreensTest, SelectAfterAConfirmedDeleteSendsTheRowThatTookItsPlace) {
  ShowFresh(CKP4UHF_FrequencyEditScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4UHF_FrequencyEditScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(RowText(screen, 0), L"464750000");
  screen->GetList()->SelectRow(0);
  Press("Delete");
  ASSERT_EQ(CurrentId(), 208);
  const CGUIRect confirm = dynamic_cast<CKP4MessageScreen*>(Current())->GetSecondButton()->GetAbsRect();
  source_->PostTap(int((confirm.x1 + confirm.x2) / 2), int((confirm.y1 + confirm.y2) / 2));
  RunUntilIdle();
  ASSERT_EQ(CurrentId(), CKP4UHF_FrequencyEditScreen::kScreenId);
  screen = dynamic_cast<CKP4UHF_FrequencyEditScreen*>(Current());
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 24);
  ASSERT_EQ(RowText(screen, 0), L"464725000");

  Run(Current()->GetBottomLineButtons().right.command);
  EXPECT_EQ(radio_->Calls(), std::vector<std::string>{"F464725000"});
  EXPECT_EQ(Value("Stng/Communication/UHFModem/Frequency"), L"464725000");
  EXPECT_TRUE(radio_->IsSavingFrequency(radio_->type));
  EXPECT_FALSE(MessageShown()) << Util::WideToUtf8(MessageText());
}

// Add and Edit open the keyboard, and its OK comes back to the list, within their own commands;
// only the refusal's box waits for the command queue, so it shows on the list.
TEST_F(RadioScreensTest, TheKeyboardAndTheWayBackAreSwitchedWithinTheCommands) {
  ShowFresh(CKP4UHF_FrequencyEditScreen::kScreenId);
  auto* add = Find<CKP4ButtonControl>("Add");
  ASSERT_NE(add, nullptr);
  add->GetCommand()->Do();
  ASSERT_EQ(CurrentId(), 174) << "the keyboard is open when Add's command returns";
  KeyboardEditorState& state = GetKeyboardEditorState();
  state.converter->SetValueText(L"438003000");
  state.okCommand->Do();
  EXPECT_EQ(CurrentId(), CKP4UHF_FrequencyEditScreen::kScreenId) << "back on the list when OK's command returns";
  EXPECT_FALSE(MessageShown()) << "the refusal is posted";
  RunUntilIdle();
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), L"Invalid Frequency.\n The Frequency must be divided on 6250 or 10000 Hz.");
  EXPECT_EQ(CurrentId(), CKP4UHF_FrequencyEditScreen::kScreenId);

  auto* edit = Find<CKP4ButtonControl>("Edit");
  ASSERT_NE(edit, nullptr);
  edit->GetCommand()->Do();
  ASSERT_EQ(CurrentId(), 174) << "the keyboard is open when Edit's command returns";
  state.converter->SetValueText(L"469000000");
  state.okCommand->Do();
  ASSERT_EQ(CurrentId(), CKP4UHF_FrequencyEditScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4UHF_FrequencyEditScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(RowText(screen, 0), L"469000000") << "the list is loaded again by the switch";
}

}  // namespace
