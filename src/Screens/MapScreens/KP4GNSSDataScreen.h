#pragma once
// Screen 96: the recorded GNSS data files of the map objects (resources of kind 8) the shared
// "Points to Show" filter lets through, one row per file with its name and folder ("Internal" for
// data the database holds). "Select" shows the owner on the map, "Delete" removes the data after
// a question and reads the list again, each for the row chosen last. "Edit" stays grey.
// The list is read off the GUI thread behind "Reading database...", once the screen has been
// drawn, and shown when it has been read.

#include <memory>
#include <string>

#include "MapAccess/ShapesFilterCriteria.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Work/GuiBoundWork.h"
#include "Utils/Text/Guid.h"

class CGUITableModel;
class CKP4ButtonControl;
class CKP4PanelControl;

class KP4GNSSDataScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 96;
  static constexpr int kResourceKind = 8;
  static constexpr int kFilterScreenId = 173;
  // The name column's share of the width the columns get.
  static constexpr float kNameColumnShare = 0.7f;

  explicit KP4GNSSDataScreen(const ScreenCreateArgs& args);
  ~KP4GNSSDataScreen() override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool DoDraw() override;

  // A file path's name and folder, split at its last separator ("/" or "\\"); a path without
  // one gives two empty texts.
  static void SplitPath(const std::wstring& path, std::wstring& name, std::wstring& folder);
  // The raw-data files the filter lets through as rows (name with the file's id, folder) after
  // the table's columns; false when the map could not be asked.
  static bool FillRows(_MapAnticorruptionLayer_::ShapesFilterCriteria criteria, CGUITableModel& rows);

  const CGUITableModel& GetRows() const { return *rows_; }
  // From the start of the screen until the list read for it is shown.
  bool IsReading() const { return reading_; }
  const GUID& GetSelectedId() const { return selected_; }
  void SetSelectedId(const GUID& id);
  CKP4ButtonControl* GetSelectButton() const { return select_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  CKP4PanelControl* GetList() const { return list_; }

 private:
  // An empty list with the two headers.
  static std::shared_ptr<CGUITableModel> MakeRows();
  // Starts the read; the rows come back to ShowRows on the GUI thread.
  void ReadList();
  void ShowRows(std::shared_ptr<CGUITableModel> rows);

  std::shared_ptr<CGUITableModel> rows_;
  CKP4PanelControl* list_ = nullptr;
  CKP4BaseScreenDtoPtr saved_;
  // Held only by the screen: what is posted for it later asks whether it still lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  ScreenWork::GuiBoundWork work_;
  bool reading_ = true;
  GUID selected_{};
  CKP4ButtonControl* select_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
};
