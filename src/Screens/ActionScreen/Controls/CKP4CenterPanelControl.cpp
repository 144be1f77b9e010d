/*
 * Builds the centre panel's shortcut tiles from one table, whose rows hold a tile's name, icon,
 * icon position and caption lines. The shared constructor does the work; the nine classes only
 * choose their row by its index. MakeCenterPanelControl goes from a name to a new tile of the
 * matching class, while FindCenterTile gives the bare row. The row order is therefore shared by
 * the table, the constructors and the list of makers, and has to change in all of them together.
 */
#include "Screens/ActionScreen/Controls/CKP4CenterPanelControl.h"

#include <utility>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"

namespace ActionScreen {

namespace {

constexpr eC_Value kWidth = 124, kHeight = 119;

// The index of a row ties it to its class: CKP4CamerasControl takes row 0, CKP4BackControl row 8.
// A row inserted in the middle would shift the name, icon and caption of each class after it. As a
// vector the table is filled during start-up, and tiles can be made only after that.
const std::vector<CenterTile> kTiles = {
    {L"Center Controls - Cameras", IMG_CONTROLS_ACTIONSCREEN_CENTERCONTROLS_CAMERAS, 22, 18, L"Camera", nullptr},
    {L"Center Controls - RTKSettings", IMG_CONTROLS_ACTIONSCREEN_CENTERCONTROLS_RTK, 37, 15, L"RTK", L"Settings"},
    {L"Center Controls - MountingMethod", IMG_CONTROLS_ACTIONSCREEN_CENTERCONTROLS_MOUNTINGM, 31, 18, L"Mounting",
     L"Method"},
    {L"Center Controls - Spectrum", IMG_CONTROLS_ACTIONSCREEN_CENTERCONTROLS_SPECTRUM, 21, 20, L"Spectrum", nullptr},
    {L"Center Controls - Accuracy", IMG_CONTROLS_ACTIONSCREEN_CENTERCONTROLS_ACCURACY, 36, 23, L"Accuracy", nullptr},
    {L"Center Controls - ElevationMask", IMG_CONTROLS_ACTIONSCREEN_CENTERCONTROLS_ELEVATIONM, 16, 26, L"Elevation",
     L"Mask"},
    {L"Center Controls - Warnings", IMG_CONTROLS_ACTIONSCREEN_CENTERCONTROLS_WARNING, 56, 15, L"Warnings", nullptr},
    {L"Center Controls - CLRScreen", IMG_CONTROLS_ACTIONSCREEN_CENTERCONTROLS_CLR, 26, 22, L"CLR", L"Screen"},
    {L"Center Controls - Back", IMG_CONTROLS_ACTIONSCREEN_CENTERCONTROLS_BACK, 25, 20, L"Back", nullptr},
};

}  // namespace

const std::vector<CenterTile>& CenterTiles() { return kTiles; }

// Compares the whole name, with case. The pointer leads into the table, which lives until the
// program ends, so the caller must not free it.
const CenterTile* FindCenterTile(const std::wstring& name) {
  for (const CenterTile& tile : kTiles)
    if (name == tile.name) return &tile;
  return nullptr;
}

// Reads the row only during construction and keeps no reference to it. The captions are translated
// here and not again in Update.
CKP4CenterPanelControl::CKP4CenterPanelControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                               const StylesGen::IControlTemplates& templates, const CenterTile& tile)
    : CKP4BaseActionScreenControl(parent, x, y, kWidth, kHeight, templates) {
  SetName(tile.name);
  const StylesGen::StyleGroup& style = templates.GetCenterControlsLabel().Storage();
  // Every line's box is as large as the tile and only starts lower: the template centres the
  // text in it, so the offset alone puts a line under the icon (the box reaches below the tile).
  const auto line = [&](eC_Value offset) { return AddTileLabel(*this, 0, offset, kWidth, kHeight, style); };
  // A single line starts at 34, between the 25 and 46 of a pair, so both kinds of caption are
  // centred at about the same height. The lines are stored from top to bottom, the order in which
  // GetCaption joins them.
  if (tile.line2 == nullptr) {
    captions_.push_back(line(34));
  } else {
    captions_.push_back(line(25));
    captions_.push_back(line(46));
  }
  SetLabelText(*captions_[0], Tr(tile.line1));
  // The second label exists only when the row has a second line.
  if (tile.line2 != nullptr) SetLabelText(*captions_[1], Tr(tile.line2));
  AddTileIcon(*this, tile.iconX, tile.iconY, tile.icon);
  InvalidateIfChanged(true);
}

// The break goes in front of a line once there is text before it: "RTK" and "Settings", if the
// translation leaves them as they are, come out as two lines, and a one-line caption has no break.
std::wstring CKP4CenterPanelControl::GetCaption() const {
  std::wstring caption;
  for (const CKP4LabelControl* label : captions_) caption += (caption.empty() ? L"" : L"\n") + LabelText(*label);
  return caption;
}

// This constructor and the eight below differ only in the row index, which must agree with the
// table and with the list of makers.
CKP4CamerasControl::CKP4CamerasControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
    : CKP4CenterPanelControl(parent, x, y, templates, kTiles[0]) {}
CKP4RTKSettingsControl::CKP4RTKSettingsControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
    : CKP4CenterPanelControl(parent, x, y, templates, kTiles[1]) {}
CKP4MountingMethodControl::CKP4MountingMethodControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
    : CKP4CenterPanelControl(parent, x, y, templates, kTiles[2]) {}
CKP4SpectrumControl::CKP4SpectrumControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
    : CKP4CenterPanelControl(parent, x, y, templates, kTiles[3]) {}
CKP4AccuracyControl::CKP4AccuracyControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
    : CKP4CenterPanelControl(parent, x, y, templates, kTiles[4]) {}
CKP4ElevationMaskControl::CKP4ElevationMaskControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
    : CKP4CenterPanelControl(parent, x, y, templates, kTiles[5]) {}
CKP4WarningsControl::CKP4WarningsControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
    : CKP4CenterPanelControl(parent, x, y, templates, kTiles[6]) {}
CKP4CLRScreenControl::CKP4CLRScreenControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
    : CKP4CenterPanelControl(parent, x, y, templates, kTiles[7]) {}
CKP4BackControl::CKP4BackControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
    : CKP4CenterPanelControl(parent, x, y, templates, kTiles[8]) {}

// Nothing is built for an unknown name, so the caller has to test the result for null before using
// it.
CKP4CenterPanelControl* MakeCenterPanelControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                               const StylesGen::IControlTemplates& templates, const std::wstring& name) {
  using Make = CKP4CenterPanelControl* (*)(CGUICompositeObject*, eC_Value, eC_Value, const StylesGen::IControlTemplates&);
  // Built at the first call, from name pointers that lead to string literals and so stay valid.
  // The lambdas capture nothing and therefore convert to plain function pointers; they spell out
  // the base class as return type because that conversion needs the exact type.
  static const std::pair<const wchar_t*, Make> kMakers[] = {
      {kTiles[0].name, [](CGUICompositeObject* p, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& t)
                           -> CKP4CenterPanelControl* { return new CKP4CamerasControl(p, x, y, t); }},
      {kTiles[1].name, [](CGUICompositeObject* p, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& t)
                           -> CKP4CenterPanelControl* { return new CKP4RTKSettingsControl(p, x, y, t); }},
      {kTiles[2].name, [](CGUICompositeObject* p, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& t)
                           -> CKP4CenterPanelControl* { return new CKP4MountingMethodControl(p, x, y, t); }},
      {kTiles[3].name, [](CGUICompositeObject* p, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& t)
                           -> CKP4CenterPanelControl* { return new CKP4SpectrumControl(p, x, y, t); }},
      {kTiles[4].name, [](CGUICompositeObject* p, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& t)
                           -> CKP4CenterPanelControl* { return new CKP4AccuracyControl(p, x, y, t); }},
      {kTiles[5].name, [](CGUICompositeObject* p, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& t)
                           -> CKP4CenterPanelControl* { return new CKP4ElevationMaskControl(p, x, y, t); }},
      {kTiles[6].name, [](CGUICompositeObject* p, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& t)
                           -> CKP4CenterPanelControl* { return new CKP4WarningsControl(p, x, y, t); }},
      {kTiles[7].name, [](CGUICompositeObject* p, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& t)
                           -> CKP4CenterPanelControl* { return new CKP4CLRScreenControl(p, x, y, t); }},
      {kTiles[8].name, [](CGUICompositeObject* p, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& t)
                           -> CKP4CenterPanelControl* { return new CKP4BackControl(p, x, y, t); }}};
  for (const auto& [tileName, make] : kMakers)
    if (name == tileName) return make(parent, x, y, templates);
  return nullptr;
}

}  // namespace ActionScreen
