/*
 * Loads the child groups and systems of one catalogue group, sorts each list by name and shows
 * them in pages, groups first. The constructor loads the entries, CreateControls makes one fixed
 * set of cells, and SetCurrentIndex refills those cells for each page, so paging creates no
 * controls. Each cell in use carries a command that enters its group or system. The ClickOn
 * methods issue the same commands by searching the entries directly, whichever page is shown.
 */
#include "Screens/CoordinateSystemScreens/CKP4CoordSystemSelectionPanel.h"

#include <algorithm>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "CoordinateSystemDB/CatalogueQueries.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/CoordSystems/CodeUnitOrder.h"
#include "ScreenModel/CoordSystems/CoordSystemLanguage.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/EnteringCommands.h"
#include "Utils/Text/TextConversion.h"

namespace CSC = CoordinateSystemCommunication;
using CoordSystems::CSObjectKey;

namespace CoordSystemScreens {

// A translation equal to the id itself counts as missing. The catalogue name comes in as a
// function so that its lookup runs only in that case.
std::wstring GroupDisplayName(const std::wstring& groupId, const std::function<std::wstring()>& catalogueName) {
  std::wstring name = Localization::TranslateToWString(groupId, kGroupContext);
  return name != groupId ? name : catalogueName();
}

// Only names are compared, so groups with equal names may end up in either order after std::sort.
bool CompareGroupEntriesByName(const CoordSystems::CSGroupEntry& a, const CoordSystems::CSGroupEntry& b) {
  return CoordSystems::CodeUnitLess(a.name, b.name);
}

bool CompareSystemEntriesByName(const CSSystemEntry& a, const CSSystemEntry& b) {
  return CoordSystems::CodeUnitLess(a.name, b.name);
}

GroupEntries LoadGroupEntries(const CSObjectKey& group, const std::wstring& language) {
  GroupEntries entries;
  // A key that is not a group, or has no ids, yields empty lists, and the panel then has zero
  // pages.
  if (group.kind != CSObjectKey::kGroup || group.ids.empty()) return entries;
  std::vector<CSC::CSNode> groups, systems;
  CSC::ListGroupChildren(groups, systems, {CSC::CSNode::kGroup, group.ids});
  entries.groups.reserve(groups.size());
  for (const CSC::CSNode& node : groups) {
    const std::wstring& id = node.ids.front();
    entries.groups.push_back({CSObjectKey::Group(id), GroupDisplayName(id, [&] { return CSC::GetNodeName(node, language); })});
  }
  entries.systems.reserve(systems.size());
  for (CSC::CSNode& node : systems) {
    // Name and type have to be read before the entry is built, because building it moves the ids
    // out of the node. That move is also why this loop takes the nodes by non-const reference.
    std::wstring name = CSC::GetNodeName(node, language);
    const int type = CSC::GetSystemType(node);
    entries.systems.push_back({CSObjectKey{CSObjectKey::kSystem, std::move(node.ids)}, std::move(name), type});
  }
  // The two lists are sorted separately, so a system never comes before a group, whatever their
  // names.
  std::sort(entries.groups.begin(), entries.groups.end(), CompareGroupEntriesByName);
  std::sort(entries.systems.begin(), entries.systems.end(), CompareSystemEntriesByName);
  return entries;
}

}  // namespace CoordSystemScreens

using namespace CoordSystemScreens;

namespace {

struct Icons {
  ImageResource_t normal;
  ImageResource_t focused;
};

// Types without a case of their own share the geocentric icons.
Icons IconsOf(int type) {
  switch (type) {
    case CSC::kGeodetic:
      return {IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_GEODETIC, IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_SELECTED_GEODETIC};
    case CSC::kGrid:
      return {IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_GRID, IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_SELECTED_GRID};
    case CSC::kLocal:
      return {IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_LOCAL, IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_SELECTED_LOCAL};
    default:
      return {IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_GEOCENTRIC,
              IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_SELECTED_GEOCENTRIC};
  }
}

// Cells are hidden and disabled together, so that an unused one is neither drawn nor open to
// input.
void Hide(CGUIObject* cell) {
  cell->SetDisabled(true);
  cell->SetInvisible(true);
}

void Show(CGUIObject* cell) {
  cell->SetDisabled(false);
  cell->SetInvisible(false);
}

}  // namespace

// Only the entries are prepared here. Until CreateControls has run there are no cells, and
// SetCurrentIndex has nothing to fill.
CKP4CoordSystemSelectionPanel::CKP4CoordSystemSelectionPanel(ScreenBuilder& builder, const CSObjectKey& group,
                                                             const StylesGen::ILayout& layout,
                                                             CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                             eC_Value width, eC_Value height, ObjectHandle_t id)
    : CGUICompositeObject(parent, x, y, width, height, id),
      entries_(LoadGroupEntries(group, CoordSystems::CurrentLanguage())),
      builder_(builder),
      layout_(layout) {
  SetNavigator(GetPanelNavigator());
}

CKP4CoordSystemSelectionPanel::~CKP4CoordSystemSelectionPanel() = default;

void CKP4CoordSystemSelectionPanel::CreateControls() {
  CGUICompositeObject* screen = builder_.GetScreen();
  // The builder adds controls to its current screen, so the panel stands in for it while the cells
  // are made. The previous screen is put back below, together with a grid of its size, which is
  // why that size is read first.
  builder_.SetScreen(this);
  builder_.PushColumnWidth(layout_.GetButtonWidthHalf());
  builder_.PushRowHeight(layout_.GetButtonHeight());
  GridLayout& grid = builder_.GetGrid();
  const float screenWidth = screen ? screen->GetWidth() : GetWidth();
  const float screenHeight = screen ? screen->GetHeight() : GetHeight();
  const auto startGrid = [&] {
    builder_.InitGrid(GetWidth(), GetHeight());
    grid.area.y1 = 0;
    grid.area.y2 = GetHeight();
    grid.defaultRowGap = layout_.GetVerticalGapSmall();
  };
  const Localization::TranslatedText empty = Localization::Translate(eC_String(), eC_String());
  startGrid();
  for (int k = 0; k < kItemsPerPage; ++k) {
    if (k > 0 && k % kColumns == 0) grid.NextRow();
    systemCells_.push_back(builder_.AddIconCommandButton(empty, IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_GEOCENTRIC,
                                                         IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_SELECTED_GEOCENTRIC,
                                                         CGUICommandPtr(), nullptr));
  }
  grid.Arrange();
  grid.Clear();
  startGrid();
  // This second set is laid out from the same starting grid as the first. Each slot thus has a
  // system cell and a group cell, and SetCurrentIndex shows at most one of them.
  for (int k = 0; k < kItemsPerPage; ++k) {
    if (k > 0 && k % kColumns == 0) grid.NextRow();
    groupCells_.push_back(builder_.AddMenuButtonWithTemplate(empty, nullptr, 0));
  }
  grid.Arrange();
  grid.Clear();
  builder_.SetScreen(screen);
  builder_.InitGrid(screenWidth, screenHeight);
  SetCurrentIndex(0);
  // Comes after the first page is filled, so the navigator is rebuilt with the cells already shown
  // or hidden.
  if (IPanelNavigator* navigator = GetNavigator()) navigator->Rebuild();
}

// Treats groups and systems as one sequence. With 8 items a page, 5 groups and 6 systems, page 0
// puts groups 0 to 4 in cells 0 to 4 and systems 0 to 2 in cells 5 to 7; page 1 puts systems 3 to
// 5 in cells 0 to 2. A negative page or one past the end leaves all cells hidden.
void CKP4CoordSystemSelectionPanel::SetCurrentIndex(int page) {
  for (CKP4ButtonControl* cell : groupCells_) Hide(cell);
  for (CKP4IconButtonControl* cell : systemCells_) Hide(cell);
  const int groups = static_cast<int>(entries_.groups.size());
  const int systems = static_cast<int>(entries_.systems.size());
  if (page >= 0 && !groupCells_.empty()) {
    const int first = page * kItemsPerPage;
    const int end = first + kItemsPerPage;
    for (int i = first; i < std::min(groups, end); ++i) {
      const auto& entry = entries_.groups[static_cast<std::size_t>(i)];
      CKP4ButtonControl* cell = groupCells_[static_cast<std::size_t>(i - first)];
      cell->SetTextAndHint(eC_String(entry.name), eC_String());
      cell->SetCommand(CGUICommandPtr(new CKP4GroupEnteringCommand(entry.key)));
      Show(cell);
    }
    // Here j counts through the joined sequence: subtracting groups gives the system's index,
    // subtracting first gives its cell. The max skips positions taken by groups, and the range is
    // empty when groups fill the page.
    for (int j = std::max(first, groups); j < std::min(end, groups + systems); ++j) {
      const CSSystemEntry& entry = entries_.systems[static_cast<std::size_t>(j - groups)];
      CKP4IconButtonControl* cell = systemCells_[static_cast<std::size_t>(j - first)];
      cell->SetTextAndHint(eC_String(entry.name), eC_String());
      const Icons icons = IconsOf(entry.type);
      cell->SetIcons(icons.normal, icons.focused);
      cell->SetCommand(CGUICommandPtr(new CKP4CSEnteringCommand(entry.key)));
      Show(cell);
    }
  }
  CKP4BaseNavigablePanel::SetCurrentIndex(page);
}

int CKP4CoordSystemSelectionPanel::GetPageCount() const {
  const int total = static_cast<int>(entries_.groups.size() + entries_.systems.size());
  // Rounds up: with 8 items a page, 11 entries give (11 + 7) / 8 = 2 pages, 8 give 1 and none give
  // 0.
  return (total + kItemsPerPage - 1) / kItemsPerPage;
}

std::vector<std::wstring> CKP4CoordSystemSelectionPanel::GetGroupNames() const {
  std::vector<std::wstring> names;
  for (const auto& entry : entries_.groups) names.push_back(entry.name);
  return names;
}

std::vector<std::wstring> CKP4CoordSystemSelectionPanel::GetCsIds() const {
  std::vector<std::wstring> ids;
  // These texts are the form ClickOnCs compares with, so an id from this list, converted to UTF-8,
  // finds its system again.
  for (const CSSystemEntry& entry : entries_.systems) ids.push_back(CoordSystems::CSObjectKeyToText(entry.key));
  return ids;
}

// Matches the displayed name, which depends on the language. If several groups share a name, the
// first in sorted order is entered. The result tells whether a command was issued, not whether it
// succeeded.
bool CKP4CoordSystemSelectionPanel::ClickOnCsGroup(const std::string& utf8Name) {
  const std::wstring name = Util::Utf8ToWide(utf8Name);
  for (const auto& entry : entries_.groups) {
    if (entry.name != name) continue;
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new CKP4GroupEnteringCommand(entry.key)));
    return true;
  }
  return false;
}

// Matches the key text instead of the displayed name, so the search does not depend on the
// language. An unknown id issues no command and returns false.
bool CKP4CoordSystemSelectionPanel::ClickOnCs(const std::string& utf8Id) {
  const std::wstring id = Util::Utf8ToWide(utf8Id);
  for (const CSSystemEntry& entry : entries_.systems) {
    if (CoordSystems::CSObjectKeyToText(entry.key) != id) continue;
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new CKP4CSEnteringCommand(entry.key)));
    return true;
  }
  return false;
}
