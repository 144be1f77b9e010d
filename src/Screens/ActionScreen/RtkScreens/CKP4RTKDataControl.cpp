/*
 * Builds one engine's panel once, with empty labels and a bar over the range 0 to 100, and
 * afterwards only rewrites their contents. The constructor creates the children; SetData pushes
 * each refresh's texts into them and then chooses the bar's images, visibility and value.
 * AddRTKDataControl has the builder create the panel, so a screen passes just an id and a
 * background.
 */
#include "Screens/ActionScreen/RtkScreens/CKP4RTKDataControl.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"

namespace ActionScreen {

namespace {

CKP4LabelControl* AddLabel(CKP4RTKDataControl& parent, eC_Value x, eC_Value y, eC_Value width,
                           const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup& style) {
  auto* label = new CKP4LabelControl(&parent, x, y, width, 20, templates, &style, 0);
  label->SetTextAndHint(eC_String(), eC_String());
  return label;
}

}  // namespace

CKP4RTKDataControl::CKP4RTKDataControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                       const StylesGen::IControlTemplates& templates,
                                       const StylesGen::StyleGroup* background, ObjectHandle_t id)
    : CKP4BGContainer(parent, width, height, templates, StyleOrDefault(background, templates.GetButton()), id) {
  // Both satellite labels cover the same rectangle, x 6 to 120 at y 6; only their left and right
  // templates put the two counts at opposite ends.
  satellitesA_ = AddLabel(*this, 6, 6, 114, templates, templates.GetLabel_Left().Storage());
  satellitesB_ = AddLabel(*this, 6, 6, 114, templates, templates.GetLabel_Right().Storage());
  solution_ = AddLabel(*this, 0, 50, 127, templates, templates.GetLabel_Center().Storage());
  accuracy_ = AddLabel(*this, 0, 80, 127, templates, templates.GetLabel_Center().Storage());
  bar_ = CreateProgressBar(this, 5, 105, 117, 7, IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALORANGE,
                           IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALWHITE, 0, 100, 0);
  bar_->SetClickThrough(true);
}

void CKP4RTKDataControl::SetData(const eC_String& satellitesA, const eC_String& satellitesB,
                                 const eC_String& solution, const eC_String& accuracy, bool visible, int barKind,
                                 int barPercent) {
  // The texts are written before the visibility test, so a panel whose bar is hidden still gets
  // them, such as "Disabled".
  satellitesA_->SetTextIfChanged(satellitesA);
  satellitesB_->SetTextIfChanged(satellitesB);
  solution_->SetTextIfChanged(solution);
  accuracy_->SetTextIfChanged(accuracy);
  if (!visible) {
    bar_->SetInvisible(true);
    return;
  }
  // Kind 0 hides the bar but still goes on to the value below, so the bar is up to date when a
  // later call shows it again.
  if (barKind == 0) {
    bar_->SetInvisible(true);
  } else if (barKind == 1 || barKind == 2) {
    // Only the first image differs between kinds 1 and 2; the white one serves both.
    bar_->SetImages(barKind == 1 ? IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALORANGE
                                 : IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALGREEN,
                    IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALWHITE);
    bar_->SetInvisible(false);
  }
  // The bar's range holds the value: above 100 is a full bar.
  SetBarValue(*bar_, barPercent);
  bar_->InvalidateArea();
}

CKP4RTKDataControl* AddRTKDataControl(ScreenBuilder& builder, ObjectHandle_t id,
                                      const StylesGen::StyleGroup* background) {
  return builder.CreateControl<CKP4RTKDataControl>(id, background);
}

}  // namespace ActionScreen
