/*
 * Turns the device heading into a text in whole degrees and asks for a redraw of the tile only
 * when that text changes.
 */
#include "Screens/ActionScreen/Controls/CKP4AzimuthCompassControl.h"

#include <cmath>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Screens/ActionScreen/Map/DeviceOrientation.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

std::wstring AzimuthText(double heading) {
  // NaN must be caught first: casting it to an integer is undefined.
  if (std::isnan(heading)) return L"---\u00B0";
  return std::to_wstring(static_cast<long long>(std::floor(heading + 0.5))) + L"\u00B0";
}

CKP4AzimuthCompassControl::CKP4AzimuthCompassControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                     const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, kWidth, kHeight, templates) {
  SetName(L"Azimuth Compass");
  label_ = AddTileLabel(*this, 0, 0, kWidth, kHeight, templates.GetAzimuthCompassLabel().Storage());
  Update();
}

// A heading that moves from 12.6 to 13.4 keeps the text "13°", so SetLabelText returns false and
// no redraw is asked for.
void CKP4AzimuthCompassControl::Update() { InvalidateIfChanged(SetLabelText(*label_, AzimuthText(ReadDeviceHeading()))); }

AutoTests::PropertyMap CKP4AzimuthCompassControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["Azimuth"] = Util::WideToUtf8(LabelText(*label_));
  return properties;
}

}  // namespace ActionScreen
