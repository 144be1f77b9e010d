// Transmit Data (319) as it is laid out: the rows centred on the screen and touching each other,
// the header captions over their columns.

#include "Controls/Labels/CKP4LabelControl.h"
#include "Screens/ReceiverSettingsScreens/CKP4TransmitDataScreen.h"
#include "Screens/ReceiverSettingsScreens/tests/ReceiverScreensFixture.h"

using namespace ReceiverSettings;

namespace {

class CKP4TransmitDataScreenTest : public ReceiverScreensTest {
 protected:
  CKP4TransmitDataScreen* Transmit() { return dynamic_cast<CKP4TransmitDataScreen*>(Current()); }
};

}  // namespace

TEST_F(CKP4TransmitDataScreenTest, RowsStandCentredAndTouchEachOther) {
  Open(CKP4TransmitDataScreen::kScreenId);
  ASSERT_NE(Transmit(), nullptr);
  const GridLayout& grid = Transmit()->GetBuilder().GetGrid();
  const TransmitOutput outputs[] = {kTransmitRadio, kTransmitGsm, kTransmitTcpServer, kTransmitBluetooth};
  for (TransmitOutput output : outputs) {
    SCOPED_TRACE(output);
    const CGUIRect format = Transmit()->GetFormatButton(output)->GetAbsRect();
    const CGUIRect period = Transmit()->GetPeriodButton(output)->GetAbsRect();
    // The row's label stands a fifth wide left of the format button; the row's room is shared
    // equally to the left and the right of it.
    const float rowLeft = format.x1 - grid.GetRowHorizontalGap(0) - Transmit()->GetRadioLabel()->GetWidth();
    const float screenLeft = Transmit()->GetAbsRect().x1 + grid.area.x1;
    const float screenRight = Transmit()->GetAbsRect().x1 + grid.area.x2;
    EXPECT_NEAR(rowLeft - screenLeft, screenRight - period.x2, 1.0f);
  }
  for (std::size_t i = 0; i + 1 < std::size(outputs); ++i) {
    EXPECT_FLOAT_EQ(Transmit()->GetFormatButton(outputs[i])->GetAbsRect().y2,
                    Transmit()->GetFormatButton(outputs[i + 1])->GetAbsRect().y1)
        << "no gap below row " << i;
  }
  auto* format = Find<CGUIObject>("Format");
  ASSERT_NE(format, nullptr);
  EXPECT_FLOAT_EQ(format->GetAbsRect().y2, Transmit()->GetRadioLabel()->GetAbsRect().y1) << "the header touches";
}

TEST_F(CKP4TransmitDataScreenTest, TheValueButtonsAreTheStylesPlainValueButtons) {
  Open(CKP4TransmitDataScreen::kScreenId);
  ASSERT_NE(Transmit(), nullptr);
  for (TransmitOutput output : {kTransmitRadio, kTransmitGsm, kTransmitTcpServer, kTransmitBluetooth}) {
    EXPECT_FALSE(Transmit()->GetFormatButton(output)->GetShowArrow()) << output;
    EXPECT_FALSE(Transmit()->GetPeriodButton(output)->GetShowArrow()) << output;
  }
}
