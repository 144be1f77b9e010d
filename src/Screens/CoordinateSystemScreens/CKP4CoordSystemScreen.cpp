#include "Screens/CoordinateSystemScreens/CKP4CoordSystemScreen.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "CoordinateSystemDB/CatalogueQueries.h"
#include "Enumerations/StyleEnumerations.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/CoordSystems/CoordSystemLanguage.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "Screens/CoordinateSystemScreens/CAddLocalizationCommand.h"
#include "Screens/CoordinateSystemScreens/CKP4CoordSystemSelectionPanel.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/CreateScreenOrNull.h"
#include "Screens/CoordinateSystemScreens/EnteringCommands.h"
#include "Utils/Text/TextConversion.h"

namespace CSC = CoordinateSystemCommunication;
using namespace CoordSystemScreens;

namespace {

const Localization::ContextTexts Translated(L"Coordinate System");

const bool registered = RegisterScreen(kCoordinateSystem, L"Coordinate System", &CreateScreenOrNull<CKP4CoordSystemScreen>, 8, 0);

// Onward is the next control (right arrow), back the previous one.
void Link(CGUIObject* from, CGUIObject* to, bool onward) {
  if (onward) {
    from->SetRightNeighbour(to->GetID());
  } else {
    from->SetLeftNeighbour(to->GetID());
  }
}

}  // namespace

CKP4CoordSystemScreen::CKP4CoordSystemScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // The block titles are half a button high, so that both blocks and the row of "Local 4+3"
  // fit the content area.
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  builder->AddLabel(Translated(L"Global"));
  builder->PopRowHeight();
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.NextRow();
  AddGroupButtons(L"GRP_WORLD", global_);
  grid.NextRow();
  // Each block is a grid of its own, so the arrow keys cross between them only by the links
  // set below; the second block starts where a next row of the first would.
  const float regionalTop = grid.GetCurrentRowTop();
  grid.Arrange();
  grid.Clear();
  grid.area.y1 = regionalTop;
  builder->PopRowHeight();
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  builder->AddLabel(Translated(L"Regional"));
  builder->PopRowHeight();
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.NextRow();
  AddGroupButtons(L"GRP_CONTINENTS", regional_);
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthHalf() - 8);
  local_ = builder->AddIconCommandButton(Translated(L"Local 4+3"), IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_LOCAL,
                                         IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_SELECTED_LOCAL,
                                         CGUICommandPtr(new CAddLocalizationCommand()), nullptr);
  local_->SetAutoTestId("Local 4+3");
  regional_.push_back(local_);
  grid.Arrange();
  grid.Clear();
  // The bottom line draws no background and no caption under this screen.
  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);
  grid.Arrange();

  // "Local 4+3" belongs to the regional block, so that block always holds a button.
  if (!global_.empty()) {
    Link(global_.back(), regional_.front(), true);
    Link(regional_.front(), global_.back(), false);
    Link(local_, global_.front(), true);
  }
  CoordSystems::GetCoordSystemMemStorage().GetGroupStack().clear();
}

void CKP4CoordSystemScreen::AddGroupButtons(const std::wstring& parentGroupId, std::vector<CGUIObject*>& buttons) {
  std::vector<CSC::CSNode> groups, systems;
  CSC::ListGroupChildren(groups, systems, {CSC::CSNode::kGroup, {parentGroupId}});
  const std::wstring language = CoordSystems::CurrentLanguage();
  GridLayout& grid = builder->GetGrid();
  const StylesGen::IBGContainer buttonTemplate = controlTemplates.GetButtonWithCenteredLabel();
  for (std::size_t i = 0; i < groups.size() && static_cast<int>(i) < kMaxGroupButtons; ++i) {
    if (i > 0 && i % 2 == 0) grid.NextRow();
    const std::wstring& id = groups[i].ids.front();
    const std::wstring name = GroupDisplayName(id, [&] { return CSC::GetNodeName(groups[i], language); });
    CKP4ButtonControl* button =
        builder->AddCommandButton(Localization::TranslatedText(eC_String(name)),
                                  CGUICommandPtr(new CKP4GroupEnteringCommand(CoordSystems::CSObjectKey::Group(id))),
                                  &buttonTemplate.Storage());
    button->SetAutoTestId(Util::WideToUtf8(id));
    buttons.push_back(button);
  }
}

bool CoordSystemScreenRegistered() { return registered; }
