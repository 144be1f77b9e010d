#pragma once
// The content of the selection screen: one catalogue group's child groups, then its systems,
// each list sorted by name, on pages of ten large buttons in two columns. The twenty cells (ten
// group buttons over ten system buttons in the same places) are made once; a page only changes
// their texts, icons, commands and visibility. Paging is the bottom line's navigator's.
//
// For the automation the panel lists its group names and system ids (all pages) and posts the
// command of an entry found by them; it never runs a command itself. GUI thread only.

#include <functional>
#include <string>
#include <vector>

#include "Controls/Navigator/CKP4BaseNavigablePanel.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "ScreenModel/CoordSystems/CompoundSystemModel.h"
#include "StyleAccessors.h"

class CKP4ButtonControl;
class CKP4IconButtonControl;
class ScreenBuilder;

namespace CoordSystemScreens {

struct CSSystemEntry {
  CoordSystems::CSObjectKey key;
  std::wstring name;
  int type = 0;
};

// A group's name on buttons and titles: its translation, else the catalogue's name, which is
// asked for only then.
std::wstring GroupDisplayName(const std::wstring& groupId, const std::function<std::wstring()>& catalogueName);

// The panel's order of its entries: names as UTF-16 code units, a proper prefix first, no locale.
bool CompareGroupEntriesByName(const CoordSystems::CSGroupEntry& a, const CoordSystems::CSGroupEntry& b);
bool CompareSystemEntriesByName(const CSSystemEntry& a, const CSSystemEntry& b);

// The group and system entries of one group, sorted: the loading the panel and its benchmark share.
struct GroupEntries {
  std::vector<CoordSystems::CSGroupEntry> groups;
  std::vector<CSSystemEntry> systems;
};
GroupEntries LoadGroupEntries(const CoordSystems::CSObjectKey& group, const std::wstring& language);

}  // namespace CoordSystemScreens

class CKP4CoordSystemSelectionPanel : public CGUICompositeObject, public CKP4BaseNavigablePanel {
 public:
  static constexpr int kItemsPerPage = 10;
  static constexpr int kColumns = 2;

  CKP4CoordSystemSelectionPanel(ScreenBuilder& builder, const CoordSystems::CSObjectKey& group,
                                const StylesGen::ILayout& layout, CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                eC_Value width, eC_Value height, ObjectHandle_t id);
  ~CKP4CoordSystemSelectionPanel() override;

  void CreateControls();
  void SetCurrentIndex(int page) override;
  int GetPageCount() const override;

  std::vector<std::wstring> GetGroupNames() const;
  std::vector<std::wstring> GetCsIds() const;
  bool ClickOnCsGroup(const std::string& utf8Name);
  bool ClickOnCs(const std::string& utf8Id);

  const std::vector<CKP4ButtonControl*>& GetGroupCells() const { return groupCells_; }
  const std::vector<CKP4IconButtonControl*>& GetSystemCells() const { return systemCells_; }
  const CoordSystemScreens::GroupEntries& GetEntries() const { return entries_; }

 private:
  CoordSystemScreens::GroupEntries entries_;
  std::vector<CKP4ButtonControl*> groupCells_;
  std::vector<CKP4IconButtonControl*> systemCells_;
  ScreenBuilder& builder_;
  StylesGen::ILayout layout_;
};
