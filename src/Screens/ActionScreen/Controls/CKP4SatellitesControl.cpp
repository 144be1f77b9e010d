/*
 * Shows tracked and used satellite counts in six cells, one per satellite system or group. A
 * static table gives each cell its system, place, icons, setting and test name, and the arrays of
 * icons and labels run parallel to it by index. Update fetches the receiver's last solution once
 * and passes it to UpdateCell for each cell. The connection and the solution decide the texts,
 * while the setting of the system decides the icon and, with the counts, the colours.
 */
#include "Screens/ActionScreen/Controls/CKP4SatellitesControl.h"

#include <string>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "ReceiverData/Epochs/WQSatellite.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"
#include "Screens/ActionScreen/Controls/ReceiverSource.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {

// The icon sits at x, y and both count labels 24 below it. The property is the front part of the
// cell's two test names. Two cells may share a setting: WAS and EGN both follow use_sbas, so they
// turn grey together.
struct Cell {
  int system;
  eC_Value x, y;
  ImageResource_t enabledIcon, disabledIcon;
  const char* setting;
  const char* property;
};
// In the order the cells are updated.
const Cell kCellTable[CKP4SatellitesControl::kCells] = {
    {WQRM::kSystemGps, 6, 1, IMG_CONTROLS_ACTIONSCREEN_GPS, IMG_CONTROLS_ACTIONSCREEN_GPS_DISABLE, "Stng/Gnss/use_gps", "GPS"},
    {WQRM::kSystemGlonass, 72, 1, IMG_CONTROLS_ACTIONSCREEN_GLN, IMG_CONTROLS_ACTIONSCREEN_GLN_DISABLE,
     "Stng/Gnss/use_glonass", "GLN"},
    {WQRM::kSystemGalileo, 138, 1, IMG_CONTROLS_ACTIONSCREEN_GAL, IMG_CONTROLS_ACTIONSCREEN_GAL_DISABLE,
     "Stng/Gnss/use_galileo", "GAL"},
    {WQRM::kSystemSbasB, 6, 51, IMG_CONTROLS_ACTIONSCREEN_WAS, IMG_CONTROLS_ACTIONSCREEN_WAS_DISABLE, "Stng/Gnss/use_sbas",
     "WAS"},
    {WQRM::kSystemQzss, 72, 51, IMG_CONTROLS_ACTIONSCREEN_QZS, IMG_CONTROLS_ACTIONSCREEN_QZS_DISABLE, "Stng/Gnss/use_qzss",
     "QZL"},
    {WQRM::kSystemSbasA, 138, 51, IMG_CONTROLS_ACTIONSCREEN_EGN, IMG_CONTROLS_ACTIONSCREEN_EGN_DISABLE,
     "Stng/Gnss/use_sbas", "EGN"},
};

// White is for tracked counts, yellow for a tracked count that includes other SBAS satellites,
// green for used counts and grey for both when the system is switched off.
const StyleColor kWhite = StyleColor::FromStyle({255, 255, 255, 255});
const StyleColor kYellow = StyleColor::FromStyle({249, 236, 49, 255});
const StyleColor kGreen = StyleColor::FromStyle({25, 255, 25, 255});
const StyleColor kGrey = StyleColor::FromStyle({180, 180, 180, 255});

// Only the colour of the label's text style changes.
bool SetLabelTextColour(CKP4LabelControl& label, const StyleColor& colour) {
  // Works on a copy of the stored style, so the font and the rest carry over. The result tells
  // whether the colour really changed.
  TextStyleValues style = label.GetStoredTextStyle();
  if (style.GetColor() == colour) return false;
  style.SetColor(colour);
  label.SetTextStyle(style);
  return true;
}

}  // namespace

// The position solution's own counts of the system.
SatelliteCount CountSatellites(WQRM::IEpochSolution& solution, int system) {
  const WQRM::IEpochRecord& record = solution.GetRecord();
  return {record.GetTrackedBySystem(system), record.GetUsedBySystem(system)};
}

CKP4SatellitesControl::CKP4SatellitesControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                             const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 194, 100, templates) {
  SetName(L"Satellites");
  // The icons are made before all labels, so the counts are drawn over them. Each starts with its
  // disabled picture, and the Update at the end puts in the one the setting asks for.
  for (int cell = 0; cell < kCells; ++cell) {
    const Cell& c = kCellTable[cell];
    icons_[cell] = AddTileIcon(*this, c.x, c.y, c.disabledIcon);
  }
  // The tracked and used labels of a cell take the same rectangle; their left and right templates
  // keep the two numbers apart.
  for (int cell = 0; cell < kCells; ++cell)
    tracked_[cell] = AddTileLabel(*this, kCellTable[cell].x, kCellTable[cell].y + 24, 51, 30,
                                  templates.GetLeftSatellitesLabel().Storage());
  for (int cell = 0; cell < kCells; ++cell)
    used_[cell] = AddTileLabel(*this, kCellTable[cell].x, kCellTable[cell].y + 24, 51, 30,
                               templates.GetRightSatellitesLabel().Storage());
  Update();
}

void CKP4SatellitesControl::Update() {
  SCREEN_MODEL::IReceiverLink& receiver = GetReceiverLink();
  const bool connected = receiver.IsCommandPortConnected();
  const boost::intrusive_ptr<WQRM::IEpoch> epoch = connected ? receiver.GetLastEpoch() : nullptr;
  const boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch ? epoch->GetSolution() : nullptr;
  for (int cell = 0; cell < kCells; ++cell) UpdateCell(cell, solution.get(), connected);
  InvalidateIfChanged(true);
}

// Returns whether a text, a colour or the icon changed. The results are gathered with |=, which
// does not short-circuit, so each setter runs even after an earlier one reported a change.
bool CKP4SatellitesControl::UpdateCell(int cell, WQRM::IEpochSolution* solution, bool connected) {
  const Cell& c = kCellTable[cell];
  bool changed = false;
  bool otherSbas = false;
  if (!connected) {
    changed |= SetLabelText(*tracked_[cell], L"--");
    changed |= SetLabelText(*used_[cell], L"--");
  } else if (solution == nullptr) {
    changed |= SetLabelText(*tracked_[cell], L"??");
    changed |= SetLabelText(*used_[cell], L"??");
  } else {
    WQRM::IEpochSolution& epoch = *solution;
    SatelliteCount count = CountSatellites(epoch, c.system);
    if (c.system == WQRM::kSystemSbasA) {
      // The EGNOS cell shows every SBAS satellite that is not WAAS.
      const SatelliteCount all = CountSatellites(epoch, WQRM::kSystemSbasGroup);
      const SatelliteCount waas = CountSatellites(epoch, WQRM::kSystemSbasB);
      // What remains of the group after WAAS and the cell's own system. With 7 tracked in the
      // group, 3 of them WAAS and 2 of the cell's system, 2 others remain: the cell shows 4 and
      // its tracked count turns yellow.
      const int otherTracked = all.tracked - waas.tracked - count.tracked;
      const int otherUsed = all.used - waas.used - count.used;
      count.tracked += otherTracked;
      count.used += otherUsed;
      otherSbas = otherTracked != 0 || otherUsed != 0;
    }
    changed |= SetLabelText(*tracked_[cell], std::to_wstring(count.tracked));
    changed |= SetLabelText(*used_[cell], std::to_wstring(count.used));
  }
  // Read at each update, so a changed setting shows at the next refresh. A system that is switched
  // off still shows its counts, only in grey.
  const bool enabled = Settings::GetValueBoolById(c.setting);
  changed |= SetLabelTextColour(*tracked_[cell], enabled ? (otherSbas ? kYellow : kWhite) : kGrey);
  changed |= SetLabelTextColour(*used_[cell], enabled ? kGreen : kGrey);
  const ImageResource_t icon = enabled ? c.enabledIcon : c.disabledIcon;
  // The picture is replaced only when it differs, so an unchanged cell reports no change.
  if (icons_[cell]->GetImage() != icon) {
    icons_[cell]->SetImage(icon);
    changed = true;
  }
  return changed;
}

AutoTests::PropertyMap CKP4SatellitesControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  for (int cell = 0; cell < kCells; ++cell) {
    const std::string system = kCellTable[cell].property;
    properties[system + "Tracked"] = Util::WideToUtf8(LabelText(*tracked_[cell]));
    properties[system + "Used"] = Util::WideToUtf8(LabelText(*used_[cell]));
  }
  return properties;
}

}  // namespace ActionScreen
