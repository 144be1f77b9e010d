#include "Screens/HelpScreens/Product/ProductScreens.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const bool registered[] = {
    RegisterScreen(CKP4OptionsScreen::kScreenId, L"Options", &CreateScreen<CKP4OptionsScreen>, 8, 0),
    RegisterScreen(CKP4OptionsScreen::kStandardItems, L"Standard Items Screen", &CreateScreen<CKP4StandardItemsScreen>, 8, 0),
    RegisterScreen(CKP4OptionsScreen::kAccessories, L"Accessories Screen", &CreateScreen<CKP4AccessoriesScreen>, 8, 0),
    RegisterScreen(KP4ContactsScreen::kScreenId, L"Contacts", &CreateScreen<KP4ContactsScreen>, 8, 0)};

// Both menus: two half-width columns of button height, each row centred.
void PrepareTwoColumns(ScreenBuilder& builder, const StylesGen::ILayout& layout) {
  builder.PushColumnWidth(layout.GetButtonWidthHalf());
  builder.PushRowHeight(layout.GetButtonHeight());
  builder.GetGrid().defaultAlignment = 2;
}

}  // namespace

CKP4OptionsScreen::CKP4OptionsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  PrepareTwoColumns(*builder, layout);
  GridLayout& grid = builder->GetGrid();
  const auto text = [](const wchar_t* caption) {
    return Localization::Translate(eC_String(caption), eC_String(L"Options"));
  };
  builder->AddButton(text(L"Standard Items"), kStandardItems);
  grid.SetRowGap(0);
  grid.NextRow();
  builder->AddButton(text(L"Accessories"), kAccessories);
  grid.SetRowGapSmall();
  grid.Arrange();
}

CKP4OptionsScreen::~CKP4OptionsScreen() = default;

CKP4StandardItemsScreen::CKP4StandardItemsScreen(const ScreenCreateArgs& args) : CKP4BaseTutorialScreen(args) {
  bottomLine.left.SetCommand(CGUICommandPtr(new Commands::BackScreenCommand()));
  bottomLine.right.shown = false;
  AddPageImage(kImage);
}

CKP4StandardItemsScreen::~CKP4StandardItemsScreen() = default;

CKP4AccessoriesScreen::CKP4AccessoriesScreen(const ScreenCreateArgs& args) : CKP4BaseTutorialScreen(args) {
  bottomLine.left.SetCommand(CGUICommandPtr(new Commands::BackScreenCommand()));
  bottomLine.right.shown = false;
  AddPageImage(kImage);
}

CKP4AccessoriesScreen::~CKP4AccessoriesScreen() = default;

KP4ContactsScreen::KP4ContactsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  PrepareTwoColumns(*builder, layout);
  static const wchar_t* const kCells[5][2] = {
      {L"Phones", L"GSM"}, {L"URL", L"Reserved"}, {L"Ethernet", L"Reserved"}, {L"WiFi", L"Reserved"},
      {L"UHF", L"Reserved"}};
  GridLayout& grid = builder->GetGrid();
  for (const auto& row : kCells) {
    grid.NextRow();
    for (const wchar_t* caption : row)
      builder->AddButton(Localization::Translate(eC_String(caption), eC_String(L"Contacts")), 0);
  }
  grid.Arrange();
}

std::vector<CKP4ButtonControl*> KP4ContactsScreen::GetCells() const {
  std::vector<CKP4ButtonControl*> cells;
  for (std::size_t i = 0; i < GetNumberOfChildren(); ++i)
    if (auto* cell = dynamic_cast<CKP4ButtonControl*>(GetChild(i))) cells.push_back(cell);
  return cells;
}

KP4ContactsScreen::~KP4ContactsScreen() = default;

bool ProductScreensRegistered() { return registered[0] && registered[1] && registered[2] && registered[3]; }
