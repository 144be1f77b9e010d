/*
 * Builds a menu page in its constructor: a row of check boxes for the satellite systems, then rows
 * of two controls that either edit a setting or lead to another screen. The settings are reached
 * by id and the screens by number, so nothing is stored here.
 */
#include "Screens/ReceiverSettingsScreens/CKP4GnssScreen.h"

#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"

using ReceiverSettings::Tr;

namespace {

const wchar_t* const kContext = L"GNSS";

// The factor is the box's width in fifths of the full row; longer captions can take more as long
// as the sum stays at five.
struct SystemBox {
  const wchar_t* caption;
  const char* settingId;
  float factor;
};

const SystemBox kSystems[] = {
    {L"GPS", "Stng/Gnss/use_gps", 1.0f},
    {L"GLONASS", "Stng/Gnss/use_glonass", CKP4GnssScreen::kGlonassFactor},
    {L"Galileo", "Stng/Gnss/use_galileo", CKP4GnssScreen::kOtherSystemFactor},
    {L"QZSS", "Stng/Gnss/use_qzss", CKP4GnssScreen::kOtherSystemFactor},
    {L"SBAS", "Stng/Gnss/use_sbas", CKP4GnssScreen::kOtherSystemFactor},
};

}  // namespace

CKP4GnssScreen::CKP4GnssScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(layout.GetButtonHeight());
  const float fifth = layout.GetButtonWidthOneFifth();
  for (const SystemBox& system : kSystems) {
    // Pushed and popped for each box, so that one system's width does not carry over to the next.
    builder->PushColumnWidth(system.factor * fifth);
    builder->AddBoundCheckBox(Tr(kContext, system.caption), system.settingId);
    builder->PopColumnWidth();
  }
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  grid.NextRow();
  // The number is the target's screen id and must stay equal to that screen's kScreenId, as 310 is
  // for Receive Data.
  builder->AddButton(Tr(kContext, L"Receive Data (Rover)"), 310);
  builder->AddButton(Tr(kContext, L"Transmit Data (Base)"), 319);
  grid.NextRow();
  builder->AddButton(Tr(kContext, L"Record Data"), 311);
  builder->AddButton(Tr(kContext, L"Real-Time Networks (RTNs)"), 334);
  grid.NextRow();
  builder->AddValueButton(Tr(kContext, L"Elevation Mask"), "Stng/Gnss/elevation_mask", 0);
  builder->AddButton(Tr(kContext, L"Duration"), 272);
  grid.NextRow();
  // The last row stands centred (row alignment 2).
  grid.SetRowAlignment(2);
  builder->AddBoundCheckBox(Tr(kContext, L"Reject In-Band Interference"), "Stng/Gnss/Interference_Rejection");
  builder->AddButton(Tr(kContext, L"Accept Position Results of"), 250);
  grid.Arrange();
}
