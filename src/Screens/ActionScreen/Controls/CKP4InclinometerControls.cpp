/*
 * Turns the device orientation into cursor positions on two level bars and into two whole numbers
 * on a tile. The bars and the tile read the orientation separately at their own updates.
 * InclinometerBars makes the pair, shows or hides it by the settings and passes updates on only
 * while it is shown. Without a reading the bars centre their cursors, while the tile, which also
 * wants the command port connected, falls back to a grey 0.
 */
#include "Screens/ActionScreen/Controls/CKP4InclinometerControls.h"

#include <algorithm>
#include <cmath>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/ActionScreen/Controls/LabelColour.h"
#include "Screens/ActionScreen/Controls/ReceiverSource.h"
#include "Screens/ActionScreen/Map/DeviceOrientation.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {

const StyleColor kLive = StyleColor::FromStyle({255, 255, 255, 255});
const StyleColor kNotLive = StyleColor::FromStyle({208, 208, 208, 255});

bool On(const char* id) { return Settings::GetValueBoolById(id); }

// One setting switched off is enough to hide both bars.
bool BarsShown() {
  return On("Stng/ActionScreen/View/inclinometr") && On("Stng/ActionScreen/Test/controls_visibility") &&
         On("Stng/ActionScreen/Test/inclinometer_visibility");
}

}  // namespace

float InclinometerCursorOffset(double value) {
  // NaN would pass through the arithmetic into the cursor's position, so it is shown as level.
  if (std::isnan(value)) return 0.0f;
  // Rounds to the nearest tenth before scaling: 2.34 becomes 23.4, then 23, then 2.3, and the
  // cursor moves -40.25 px.
  const double q = std::floor(value / 0.1 + 0.5) * 0.1;
  // The limit of 10 gives at most 175 px; with half of the 7 px cursor added, that still fits the
  // 179 px half of a 358 px bar.
  const double m = std::min(std::fabs(q), 10.0);
  // Zero takes the negative sign here, which does no harm because the magnitude it multiplies is
  // 0.
  const double s = value > 0 ? 1.0 : -1.0;
  return static_cast<float>(-(m * s * 17.5));
}

// Adding a half and taking the floor also avoids a negative zero: -0.4 becomes 0.1 and then a
// plain 0.
std::wstring InclinationText(double value) { return Util::ToWString(std::floor(value + 0.5)); }

CKP4InclinometerBar::CKP4InclinometerBar(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                         eC_Value height, bool horizontal)
    : CGUICompositeObject(parent, x, y, width, height), horizontal_(horizontal) {
  SetClickThrough(true);
  background_ = new CKP4Image(this, 0, 0, width, height,
                              horizontal ? IMG_CONTROLS_ACTIONSCREEN_INCLINOMETER_INCLINOMETERHORIZONTAL
                                         : IMG_CONTROLS_ACTIONSCREEN_INCLINOMETER_INCLINOMETERVERTICAL,
                              true);
  const ImageResource_t cursorImage = horizontal ? IMG_CONTROLS_ACTIONSCREEN_INCLINOMETER_SLIDERCURSORREDHORIZONTAL
                                                 : IMG_CONTROLS_ACTIONSCREEN_INCLINOMETER_SLIDERCURSORREDVERTICAL;
  cursor_ = new CKP4Image(this, 1, 0, horizontal ? 7 : width, horizontal ? height : 7, cursorImage, true);
  for (CGUIObject* child : {static_cast<CGUIObject*>(background_), static_cast<CGUIObject*>(cursor_)}) {
    child->SetClickThrough(true);
    child->SetDisabled(true);
  }
  if (!horizontal) {
    SetDisabled(true);
    SetGrayedOut(true);
  }
  Update();
}

void CKP4InclinometerBar::Update() {
  WQRM::AttitudeTriple orientation;
  // The horizontal bar follows roll and the vertical one pitch.
  const double value = ReadDeviceOrientation(orientation) ? (horizontal_ ? orientation.roll : orientation.pitch) : 0.0;
  const float offset = InclinometerCursorOffset(value);
  // The cursor moves along the bar's length only; its other coordinate is read back and kept. An
  // offset of 0 puts the middle of the cursor on the middle of the bar, and a value of 1 puts it
  // 17.5 px before that.
  const float x = horizontal_ ? offset + GetWidth() / 2 - cursor_->GetWidth() / 2 : cursor_->GetRelXPos();
  const float y = horizontal_ ? cursor_->GetRelYPos() : offset + GetHeight() / 2 - cursor_->GetHeight() / 2;
  cursor_->SetXPos(x);
  cursor_->SetYPos(y);
  // Redrawn at every step under the switch, as the tiles are: the switch alone rules the bars.
  if (On("Stng/ActionScreen/Test/controls_invalidation")) InvalidateArea();
}

void InclinometerBars::Create(CGUICompositeObject* parent) {
  parent_ = parent;
  // A repeated call keeps the bars already made, which stay with the parent they were built on.
  if (horizontal_ == nullptr) horizontal_ = new CKP4InclinometerBar(parent, 219, 60, 358, 7, true);
  if (vertical_ == nullptr) vertical_ = new CKP4InclinometerBar(parent, 200, 79, 7, 358, false);
  Update();
}

void InclinometerBars::Update() {
  // Calling this before Create does nothing.
  if (horizontal_ == nullptr || vertical_ == nullptr) return;
  const bool shown = BarsShown();
  for (CKP4InclinometerBar* bar : {horizontal_, vertical_}) {
    // Equality here means that the bar's state disagrees with the settings, so visibility is set
    // only when it has to flip.
    if (bar->IsInvisible() == shown) bar->SetInvisible(!shown);
  }
  // Hidden bars keep their last cursor position; they are placed afresh in the same call that
  // shows them again.
  if (!shown) return;
  horizontal_->Update();
  vertical_->Update();
}

CKP4InclinometerValuesControl::CKP4InclinometerValuesControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                             const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 124, kBottomTileHeight, templates) {
  SetName(L"Inclinometer Values");
  first_ = AddTileLabel(*this, 4, 0, 116, kBottomTileHeight, templates.GetHorizontalInclinationLabel().Storage());
  second_ = AddTileLabel(*this, 4, 0, 116, kBottomTileHeight, templates.GetVerticalInclinationLabel().Storage());
  Update();
}

void CKP4InclinometerValuesControl::Update() {
  WQRM::AttitudeTriple orientation;
  // The orientation is read only with the port connected, and its fields are used below only when
  // live is true.
  const bool live = GetReceiverLink().IsCommandPortConnected() && ReadDeviceOrientation(orientation);
  bool changed = false;
  for (CKP4LabelControl* label : {first_, second_}) changed |= SetLabelColour(*label, live ? kLive : kNotLive);
  // The first label carries pitch and the second roll. A measured 0 and the fallback "0" have the
  // same text and differ by colour: white when live, grey when not.
  changed |= SetLabelText(*first_, live ? InclinationText(orientation.pitch) : L"0");
  changed |= SetLabelText(*second_, live ? InclinationText(orientation.roll) : L"0");
  InvalidateIfChanged(changed);
}

AutoTests::PropertyMap CKP4InclinometerValuesControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["HorizontalInclination"] = Util::WideToUtf8(LabelText(*first_));
  properties["VerticalInclination"] = Util::WideToUtf8(LabelText(*second_));
  return properties;
}

}  // namespace ActionScreen
