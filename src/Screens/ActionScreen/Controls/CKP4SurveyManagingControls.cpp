#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"

#include <utility>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Survey/SurveyManager.h"

namespace ActionScreen {

CKP4StartStopControl::CKP4StartStopControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                           const StylesGen::IControlTemplates& templates, const wchar_t* name,
                                           const wchar_t* text)
    : CKP4BaseActionScreenControl(parent, x, y, 52, 70, templates) {
  SetName(name);
  label_ = AddTileLabel(*this, 0, 0, 52, 70, templates.GetStartStopLabel().Storage());
  SetLabelText(*label_, Tr(text));
  // A newly shown Start or Stop takes the focus at the next refresh.
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->SetFocusRequest(name);
}

bool PostCommandWhenGreyed(CKP4BaseActionScreenControl& tile, bool consumed) {
  if (tile.IsGrayedOut() && tile.GetCommand()) CGUICommandHandler::Instance().AddCommand(tile.GetCommand());
  return consumed;
}

bool CKP4StartControl::DoClick(eC_Value absX, eC_Value absY) {
  return PostCommandWhenGreyed(*this, CKP4StartStopControl::DoClick(absX, absY));
}

bool CKP4StopControl::DoClick(eC_Value absX, eC_Value absY) {
  return PostCommandWhenGreyed(*this, CKP4StartStopControl::DoClick(absX, absY));
}

bool CKP4ParcelControl::DoClick(eC_Value absX, eC_Value absY) {
  return PostCommandWhenGreyed(*this, CKP4BaseActionScreenControl::DoClick(absX, absY));
}

bool CKP4StopAndGoSurveyControl::DoClick(eC_Value absX, eC_Value absY) {
  return PostCommandWhenGreyed(*this, CKP4BaseActionScreenControl::DoClick(absX, absY));
}

CKP4ParcelControl::CKP4ParcelControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                     const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 52, 70, templates) {
  SetName(L"SurveyManaging - Parcel");
  AddTileIcon(*this, 0, 0, IMG_CONTROLS_ACTIONSCREEN_ICONS_ENDPARCEL);
}

CKP4StopAndGoSurveyControl::CKP4StopAndGoSurveyControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                       const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 52, 70, templates) {
  SetName(L"SurveyManaging - StopAndGo");
  icon_ = AddTileIcon(*this, 0, 0, IMG_CONTROLS_ACTIONSCREEN_ICONS_MOVING);
  Update();
}

void CKP4StopAndGoSurveyControl::Update() {
  const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
  const int state = action ? action->GetMode() : 0;
  int icon = icon_->GetImage();
  if (state == 1) icon = IMG_CONTROLS_ACTIONSCREEN_ICONS_STATIONARY;
  if (state == 2) icon = IMG_CONTROLS_ACTIONSCREEN_ICONS_MOVING;
  if (icon != icon_->GetImage()) icon_->SetImage(ImageResource_t{icon});
}

int CKP4StopAndGoSurveyControl::GetIcon() const { return icon_->GetImage(); }

CKP4EmptyControl::CKP4EmptyControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                   const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 52, 70, templates) {
  SetName(L"SurveyManaging - Empty");
}

CKP4Image* AddTileIcon(CKP4BaseActionScreenControl& tile, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                       int image) {
  auto* icon = new CKP4Image(&tile, x, y, width, height, ImageResource_t{image}, false);
  icon->SetClickThrough(true);
  icon->SetDisabled(true);
  return icon;
}

CKP4Image* AddTileIcon(CKP4BaseActionScreenControl& tile, eC_Value x, eC_Value y, int image) {
  const std::pair<unsigned, unsigned> size = GetImageSize(static_cast<ImageResource_t>(image));
  return AddTileIcon(tile, x, y, static_cast<eC_Value>(size.first), static_cast<eC_Value>(size.second), image);
}

}  // namespace ActionScreen
