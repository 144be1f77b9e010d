#include "Screens/CoordinateSystemScreens/CKP4Transformation.h"

#include <algorithm>
#include <filesystem>

#include "Commands/ApplicationCommands.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/CoordSystems/CodeUnitOrder.h"
#include "ScreenModel/CoordSystems/CoordSystemLanguage.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/FavoriteCommands.h"
#include "Screens/CoordinateSystemScreens/GallerySystem.h"
#include "Utils/Text/TextConversion.h"

using namespace CoordSystemScreens;
using CoordSystems::CompoundSystemModel;

namespace {

CompoundSystemModel& Model() { return CoordSystems::GetCoordSystemMemStorage().GetCompoundSystemModel(); }

const bool registered = RegisterScreen(kTransformation, L"Transformation", &CreateScreen<CKP4Transformation>, 8, 0);

// The gallery opens the list for UTM zone 34 N, where its board stands, as the compound system
// screen opens it for the system chosen there.
const bool shootOpener = ShootStates::RegisterOpen(kTransformation, [] { OpenForGallerySystem(kTransformation); });

// The refusals are shown over this screen and carry its title as their context.
const Localization::ContextTexts Text(L"Transformation");

eC_String Translated(const wchar_t* text) { return Text(text).Text; }

// A listed name comes with the script (map or catalogue data) and is looked up under the data
// folder: it may name a file in one of the folder's own folders, but no absolute name and no ".."
// step may lead the look-up out of the folder. A ':' inside a name is an ordinary character here.
bool StaysInDataFolder(const std::wstring& name) {
  if (!name.empty() && (name.front() == L'/' || name.front() == L'\\')) return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = name.find_first_of(L"/\\", start);
    const std::wstring step = name.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    if (step == L"..") return false;
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return true;
}

// The box comes up once the pressed row's command has finished, as the kit runs its queue.
void PostMessage(const eC_String& text) {
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ShowMessageBoxCommand(text)));
}

}  // namespace

CKP4TransformationScreenPanel::CKP4TransformationScreenPanel(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                             eC_Value width, eC_Value height)
    : CGUICompositeObject(parent, x, y, width, height, 0) {
  SetNavigator(GetPanelNavigator());
}

void CKP4TransformationScreenPanel::CreateControls(ScreenBuilder& builder, const StylesGen::ILayout& layout) {
  CGUICompositeObject* screen = builder.GetScreen();
  builder.SetScreen(this);
  builder.InitGrid(GetWidth(), GetHeight());
  GridLayout& grid = builder.GetGrid();
  grid.area.y1 = 0;
  grid.area.y2 = GetHeight();
  builder.PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  builder.PushRowHeight(layout.GetButtonHeight());
  for (int i = 0; i < kRowsPerPage; ++i) {
    if (i > 0) grid.NextRow();
    buttons_.push_back(builder.AddMenuButtonWithTemplate(Localization::Translate(eC_String(), eC_String()), nullptr, 0));
  }
  grid.Arrange();
  grid.Clear();
  builder.PopColumnWidth();
  builder.PopRowHeight();
  builder.SetScreen(screen);
  if (screen) builder.InitGrid(screen->GetWidth(), screen->GetHeight());
}

void CKP4TransformationScreenPanel::SetCurrentIndex(int page) {
  for (CKP4ButtonControl* button : buttons_) button->SetInvisible(true);
  const auto& list = Model().transformations;
  if (page >= 0) {
    const int end = std::min(static_cast<int>(list.size()), (page + 1) * kRowsPerPage);
    for (int i = page * kRowsPerPage; i < end; ++i) {
      CKP4ButtonControl* button = buttons_[static_cast<std::size_t>(i - page * kRowsPerPage)];
      const std::wstring& name = list[static_cast<std::size_t>(i)].name;
      button->SetTextAndHint(eC_String(name), eC_String());
      button->SetAutoTestId(Util::WideToUtf8(name));
      button->SetCommand(CGUICommandPtr(new CKP4TransformationCommand(i)));
      button->SetInvisible(false);
    }
  }
  CKP4BaseNavigablePanel::SetCurrentIndex(page);
}

int CKP4TransformationScreenPanel::GetPageCount() const {
  const int count = static_cast<int>(Model().transformations.size());
  return (count + kRowsPerPage - 1) / kRowsPerPage;
}

TransformListRequest CKP4Transformation::MakeRequest() {
  MemStorage& memory = CoordSystems::GetCoordSystemMemStorage();
  const CompoundSystemModel& model = memory.GetCompoundSystemModel();
  const CoordSystems::CSObjectKey& selectedKey = memory.GetSelectedKey();
  TransformListRequest request;
  request.sourceSystem = L"CSG_WGS_84";
  request.targetSystem = selectedKey.ids.empty() ? L"CSG_WGS_84" : selectedKey.Part(0);
  request.targetZone = selectedKey.Part(1);
  if (model.selectedHeightSystem >= 0 && model.selectedHeightSystem < static_cast<int>(model.heightSystems.size())) {
    const CoordSystems::CSObjectKey& key = model.heightSystems[static_cast<std::size_t>(model.selectedHeightSystem)].key;
    request.targetVerticalSystem = key.Part(0);
    request.targetVerticalZone = key.Part(1);
  }
  if (model.selectedGeoid >= 0 && model.selectedGeoid < static_cast<int>(model.geoids.size()))
    request.targetGeoid = model.geoids[static_cast<std::size_t>(model.selectedGeoid)].transformationId;
  request.language = CoordSystems::CurrentLanguage();
  return request;
}

CKP4Transformation::CKP4Transformation(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  // The list is asked for first, and the screen is built once the tool has answered.
  TransformEntryList list;
  if (CoordinateSystemsManager* manager = GetManager()) manager->FetchTransformList(list, MakeRequest());
  auto& transformations = Model().transformations;
  transformations.clear();
  for (const TransformEntry& entry : list)
    transformations.push_back({entry.name, entry.script, entry.files, entry.selected});
  bottomLine = BottomLineButtons::MakeCancelApplyInactive();
  const float top = layout.GetStatusBarHeight();
  panel_ = new CKP4TransformationScreenPanel(this, 0, top, GetWidth(), GetHeight() - top - layout.GetBottomLineHeight());
  std::sort(transformations.begin(), transformations.end(),
            [](const auto& a, const auto& b) { return CoordSystems::CodeUnitLess(a.name, b.name); });
  panel_->CreateControls(*builder, layout);
  panel_->SetCurrentIndex(0);
  if (IPanelNavigator* navigator = panel_->GetNavigator()) navigator->Rebuild();
}

void CKP4Transformation::CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) {
  CKP4BaseScreen::CollectAutoTestObjects(objects);
  // Every row button, hidden ones too (a page of fewer rows hides the rest).
  for (CKP4ButtonControl* button : panel_->GetButtons()) objects.emplace(button->GetAutoTestId(), button);
}

void CKP4TransformationCommand::Do() {
  CompoundSystemModel& model = Model();
  if (row_ < 0 || row_ >= static_cast<int>(model.transformations.size())) return;
  const CoordSystems::TransformationChoice& choice = model.transformations[static_cast<std::size_t>(row_)];
  if (choice.script.empty()) {
    PostMessage(Translated(L"Transformation XML script is empty"));
    return;
  }
  // The data folder ends in a separator.
  const std::wstring folder = GetTransformationDataPath();
  for (const std::wstring& file : choice.files) {
    std::error_code error;
    if (!StaysInDataFolder(file) || !std::filesystem::exists(std::filesystem::path(folder + file), error)) {
      std::wstring text = Translated(L"Transformation file %S is absent").ToWide();
      ReplaceAll(text, L"%S", file);
      PostMessage(eC_String(text));
      return;
    }
  }
  model.SetSelectedTransformation(row_);
  Commands::BackScreenCommand::Do();
}

bool TransformationScreenRegistered() { return registered && shootOpener; }
