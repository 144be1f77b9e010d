#include "Screens/UpdateScreens/CKP4ApplicationChoosing.h"

#include <algorithm>

#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Core/Controllers/DeviceKind.h"
#include "Screens/UpdateScreens/UpdateScreenTexts.h"

namespace {

std::function<int()>& DeviceKindSource() {
  static std::function<int()> source;
  return source;
}

int CurrentDeviceKind() { return DeviceKindSource() ? DeviceKindSource()() : GetDeviceKind(); }

}  // namespace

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
  // One box for each edition, all on the program's switch; the device kind picks the one shown.
  for (int kind : {OrvanteYQ, OrvanteJX, RodellYQ})
    editions_.emplace_back(kind, builder->AddBoundCheckBox(caption(EditionCaption(kind)), std::string(kRoot) + "YQApplication"));
  editionRow_ = grid.currentRow;
  editionCells_ = grid.GetRows().at(editionRow_);
  grid.SetRowGapNormal();
  grid.NextRow();
  grid.SetRowAlignment(2);
  builder->AddBoundCheckBox(caption(L"GeoData"), std::string(kRoot) + "GeoData");
  ApplyDeviceKind(CurrentDeviceKind());
}

void CKP4ApplicationChoosing::ApplyDeviceKind(int kind) {
  edition_ = nullptr;
  for (const auto& [boxKind, box] : editions_) {
    const bool shown = boxKind == kind;
    if (shown) edition_ = box;
    if (box->IsInvisible() == shown) box->SetInvisible(!shown);
    box->SetFocussable(shown);
    box->SetDisabled(!shown);
  }
  GridLayout::Row row;
  for (const GridLayout::Cell& cell : editionCells_) {
    const bool hiddenEdition = std::any_of(editions_.begin(), editions_.end(), [&](const auto& entry) {
      return entry.second == cell.control && entry.second != edition_;
    });
    if (!hiddenEdition) row.push_back(cell);
  }
  GridLayout& grid = builder->GetGrid();
  GridLayout::Rows rows = grid.GetRows();
  rows[editionRow_] = row;
  grid.SetRows(rows);
  grid.Arrange();
}
