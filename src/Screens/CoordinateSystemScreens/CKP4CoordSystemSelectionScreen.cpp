/*
 * Registers the selection screen and its gallery opener, builds the screen for one catalogue
 * group, and gives the automation two methods to click its entries. The constructor takes the
 * group from the back of the shared group stack: its key goes to the panel and its name becomes
 * the title. Whatever opens the screen must therefore have arranged the stack beforehand. A remote
 * click passes from the method object to the screen's Click function and on to the panel, whose
 * bool decides between the "Ok" and the error reply.
 */
#include "Screens/CoordinateSystemScreens/CKP4CoordSystemSelectionScreen.h"

#include "AutoTests/Model/Reply.h"
#include "CoordinateSystemDB/CatalogueQueries.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/CoordSystems/CoordSystemLanguage.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "Screens/CoordinateSystemScreens/CKP4CoordSystemSelectionPanel.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/CreateScreenOrNull.h"
#include "Screens/CoordinateSystemScreens/EnteringCommands.h"
#include "Screens/CoordinateSystemScreens/ValuesJson.h"

using namespace CoordSystemScreens;

namespace AutoTests::RpcCommandHandlers {

// Both take one argument besides the object's id and the method name.
class ClickOnCsGroupAutoTestMethod : public CountedAutoTestMethod {
 public:
  // Of the three parameters counted from 0, the group name is the last one, hence the at(2) in
  // Execute.
  ClickOnCsGroupAutoTestMethod() : CountedAutoTestMethod("ClickAtCsGroup", "(group name)", 3) {}
  void Execute(IAutoTestIdentifiable* target, Telvarin::IRemoteCommandRequest* request) override {
    // The cast gives null for an object that is not this screen, which ends in the same error
    // reply as a name the panel does not list.
    auto* screen = dynamic_cast<CKP4CoordSystemSelectionScreen*>(target);
    if (screen && screen->ClickGroup(ParametersOf(request).at(2).c_str()))
      ReplyOk(request, "Ok");
    else
      ReplyError(request, "Can't click on coordinate system group");
  }
};

class ClickOnCsAutoTestMethod : public CountedAutoTestMethod {
 public:
  ClickOnCsAutoTestMethod() : CountedAutoTestMethod("ClickAtCs", "(coordinate system id)", 3) {}
  void Execute(IAutoTestIdentifiable* target, Telvarin::IRemoteCommandRequest* request) override {
    auto* screen = dynamic_cast<CKP4CoordSystemSelectionScreen*>(target);
    if (screen && screen->ClickCoordinateSystem(ParametersOf(request).at(2).c_str()))
      ReplyOk(request, "Ok");
    else
      ReplyError(request, "Can't click on coordinate system");
  }
};

}  // namespace AutoTests::RpcCommandHandlers

namespace {

// The registration is a side effect of initialising this constant, so it happens at program start
// without a call from elsewhere.
const bool registered = RegisterScreen(kSelection, L"Coord System Selection", &CreateScreenOrNull<CKP4CoordSystemSelectionScreen>, 8, 0);

// The gallery opens it on the first world-wide group, as the first button of screen 61 does.
const bool shootOpener = ShootStates::RegisterOpen(kSelection, [] {
  std::vector<CoordinateSystemCommunication::CSNode> groups, systems;
  // The query fills both lists, but only the groups are used here.
  CoordinateSystemCommunication::ListGroupChildren(groups, systems,
                                                   {CoordinateSystemCommunication::CSNode::kGroup, {L"GRP_WORLD"}});
  // Cleared before the check below, so that the path keeps no groups of an earlier picture, even
  // when there is no group to enter.
  CoordSystems::GetCoordSystemMemStorage().GetGroupStack().clear();
  if (groups.empty() || groups.front().ids.empty()) return;
  CKP4GroupEnteringCommand(CoordSystems::CSObjectKey::Group(groups.front().ids.front())).Do();
});

}  // namespace

CKP4CoordSystemSelectionScreen::CKP4CoordSystemSelectionScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine.left.SetCommand(CGUICommandPtr(new CKP4GroupBackScreen()));
  const auto& stack = CoordSystems::GetCoordSystemMemStorage().GetGroupStack();
  // A copy of the last group on the path: with A then B on the stack the screen shows B. An empty
  // stack gives a default key, and the check of ids further down keeps front() from being called
  // on an empty list.
  const CoordSystems::CSObjectKey group = stack.empty() ? CoordSystems::CSObjectKey() : stack.back();
  const float top = layout.GetStatusBarHeight();
  // The panel fills the space between the status bar and the bottom line: a screen 800 high with
  // bars of 40 and 80 puts it at 40 with a height of 680.
  panel_ = new CKP4CoordSystemSelectionPanel(*builder, group, layout, this, 0, top, GetWidth(),
                                             GetHeight() - top - layout.GetBottomLineHeight(), 0);
  panel_->CreateControls();
  if (!group.ids.empty()) {
    // The group's display name, as its button showed it, translated in the groups' context.
    const std::wstring name = GroupDisplayName(group.ids.front(), [&] {
      return CoordinateSystemCommunication::GetLocalizedName(group.ids.front(), CoordSystems::CurrentLanguage());
    });
    title_ = eC_String(Localization::TranslateToWString(name, kGroupContext));
  }
}

AutoTests::PropertyMap CKP4CoordSystemSelectionScreen::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseScreen::GetAutoTestProperties();
  // Without a panel the property is still present, with an empty list.
  properties["CsGroups"] = MakeValuesJson(panel_ ? panel_->GetGroupNames() : std::vector<std::wstring>());
  properties["Css"] = MakeValuesJson(panel_ ? panel_->GetCsIds() : std::vector<std::wstring>());
  return properties;
}

bool CKP4CoordSystemSelectionScreen::ClickCoordinateSystem(const char* utf8Id) {
  // The null tests must come first, because the panel takes a std::string and building one from a
  // null pointer is undefined.
  return panel_ && utf8Id && panel_->ClickOnCs(utf8Id);
}

bool CKP4CoordSystemSelectionScreen::ClickGroup(const char* utf8Name) {
  return panel_ && utf8Name && panel_->ClickOnCsGroup(utf8Name);
}

AutoTests::MethodList CKP4CoordSystemSelectionScreen::GetAutoTestMethods() const {
  // Starts from the base screen's list, so its methods stay available beside the two added here.
  AutoTests::MethodList methods = CKP4BaseScreen::GetAutoTestMethods();
  methods.push_back(std::make_shared<AutoTests::RpcCommandHandlers::ClickOnCsGroupAutoTestMethod>());
  methods.push_back(std::make_shared<AutoTests::RpcCommandHandlers::ClickOnCsAutoTestMethod>());
  return methods;
}

bool CoordSystemSelectionScreenRegistered() { return registered; }
