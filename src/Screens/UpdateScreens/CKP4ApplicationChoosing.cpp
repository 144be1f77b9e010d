/*
 * Builds a grid of check boxes, each tied by its path to a setting under one common root. The
 * device kind decides at construction whether an edition box joins the second row and which
 * caption it gets. That kind comes from a replaceable function held in a static, so a replacement
 * has to be set before the screen is made.
 */
#include "Screens/UpdateScreens/CKP4ApplicationChoosing.h"

#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Core/Controllers/DeviceKind.h"
#include "Screens/UpdateScreens/UpdateScreenTexts.h"

namespace {

// Built on first use and empty until SetDeviceKindSource fills it; setting an empty function
// brings GetDeviceKind back.
std::function<int()>& DeviceKindSource() {
  static std::function<int()> source;
  return source;
}

int CurrentDeviceKind() { return DeviceKindSource() ? DeviceKindSource()() : GetDeviceKind(); }

}  // namespace

// Only the caption follows the kind, not the setting: OrvanteJX shows "Orvante-JX", yet its box is
// bound to ".../YQApplication" like the others. Null tells the constructor to add no box.
const wchar_t* CKP4ApplicationChoosing::EditionCaption(int kind) {
  switch (kind) {
    case OrvanteYQ:
      return L"Orvante-YQ";
    case OrvanteJX:
      return L"Orvante-JX";
    case RodellYQ:
      return L"Rodell-YQ";
    default:
      return nullptr;
  }
}

void CKP4ApplicationChoosing::SetDeviceKindSource(std::function<int()> source) {
  DeviceKindSource() = std::move(source);
}

CKP4ApplicationChoosing::CKP4ApplicationChoosing(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  const auto caption = [](const wchar_t* text) { return UpdateScreenTexts::Caption(text, L"Update Settings"); };
  constexpr char kRoot[] = "Stng/Support/UpdateFirmware/";
  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  grid.SetRowGapNormal();
  builder->AddBoundCheckBox(caption(L"UHF"), std::string(kRoot) + "UHFModemFirmware");
  builder->AddBoundCheckBox(caption(L"Comm. Board"), std::string(kRoot) + "ComBoardFirmware");
  builder->AddBoundCheckBox(caption(L"GNSS"), std::string(kRoot) + "GnssFirmware");
  grid.NextRow();
  builder->AddBoundCheckBox(caption(L"Power Board"), std::string(kRoot) + "PowerBoardFirmware");
  builder->AddBoundCheckBox(caption(L"WinCE Board"), std::string(kRoot) + "WindowsCE");
  // The program's own edition, on the switch all editions share; none on the QX editions.
  if (const wchar_t* edition = EditionCaption(CurrentDeviceKind()))
    edition_ = builder->AddBoundCheckBox(caption(edition), std::string(kRoot) + "YQApplication");
  grid.SetRowGapNormal();
  grid.NextRow();
  grid.SetRowAlignment(2);
  builder->AddBoundCheckBox(caption(L"GeoData"), std::string(kRoot) + "GeoData");
  grid.Arrange();
}
