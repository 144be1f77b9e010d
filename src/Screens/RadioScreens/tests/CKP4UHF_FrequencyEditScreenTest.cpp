// The frequency list screen's Select on a row whose entry a Delete has just emptied.

#include "Controls/Panels/CKP4PanelControl.h"
#include "Screens/RadioScreens/CKP4UHF_FrequencyEditScreen.h"
#include "Screens/RadioScreens/tests/RadioScreensFixture.h"

namespace {

// The row still shows its frequency until the next load, but its entry is "0": Select sends
// nothing, changes nothing and says nothing, as with no row selected.
TEST_F(RadioScreensTest, SelectOnADeletedRowDoesNothing) {
  ShowFresh(CKP4UHF_FrequencyEditScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4UHF_FrequencyEditScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  screen->GetList()->SelectRow(0);
  CKP4UHF_FrequencyEditScreen::Delete();
  ASSERT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency0"), L"0");
  Run(Current()->GetBottomLineButtons().right.command);
  EXPECT_TRUE(radio_->Calls().empty());
  EXPECT_EQ(Value("Stng/Communication/UHFModem/Frequency"), L"440000000");
  EXPECT_FALSE(MessageShown()) << Util::WideToUtf8(MessageText());
}

}  // namespace
