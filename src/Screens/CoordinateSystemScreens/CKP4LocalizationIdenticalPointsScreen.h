#pragma once
// Screen 179 "Localization Points": the point counts of the two layers, the automatic pairing of
// a new localization, the fit, and the identical points with their use flags and residuals;
// "Edit", "Add" and "Delete" lead to or act on the pair choice (screen 180); "Localize" goes on
// to screen 178, except while nothing is paired and the pair choice is still to be made.

#include <memory>
#include <string>

#include "Commands/SwitchToScreen.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "Screens/CoordinateSystemScreens/LocalizationPoints.h"

class CGUITableModel;
class CKP4ButtonControl;
class CKP4LabelControl;
class CKP4PanelControl;
class CKP4TableRow;

// The screen names the localization model to the screen manager, which activates it with the
// screen.
class CKP4LocalizationIdenticalPointsScreen : public BaseScreenWithModel<SCREEN_MODEL::LocalizationModel> {
 public:
  // The three buttons above the table; each keeps the screen it acts on and acts before it
  // switches. "Edit" opens the pair choice on the selected row's identical point.
  class SelectIdenticalPointCommand : public Commands::SwitchToScreen {
   public:
    explicit SelectIdenticalPointCommand(CKP4LocalizationIdenticalPointsScreen* screen);
    void Do() override;

   private:
    CKP4LocalizationIdenticalPointsScreen* screen_;
  };
  // "Add": a default identical point at the end, then the pair choice on it.
  class AddIdenticalPointCommand : public Commands::SwitchToScreen {
   public:
    explicit AddIdenticalPointCommand(CKP4LocalizationIdenticalPointsScreen* screen);
    void Do() override;

   private:
    CKP4LocalizationIdenticalPointsScreen* screen_;
  };
  // "Delete": removes the selected row's identical point; the screen stays.
  class DeleteIdenticalPointCommand : public Commands::SwitchToScreen {
   public:
    explicit DeleteIdenticalPointCommand(CKP4LocalizationIdenticalPointsScreen* screen);
    void Do() override;

   private:
    CKP4LocalizationIdenticalPointsScreen* screen_;
  };

  explicit CKP4LocalizationIdenticalPointsScreen(const ScreenCreateArgs& args);
  ~CKP4LocalizationIdenticalPointsScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  // The type text of an identical point's use flags.
  static std::wstring TypeText(const SCREEN_MODEL::IdenticalPoint& point);
  // Residuals in millimetres, one decimal each.
  static std::wstring ResidualText(const SCREEN_MODEL::IdenticalPoint& point);

  std::wstring GetWgsCountText() const;
  std::wstring GetLocalCountText() const;
  std::wstring GetComputedText() const;
  const CGUITableModel& GetTable() const { return *table_; }
  CKP4PanelControl* GetPanel() const { return panel_; }
  CKP4LabelControl* GetComputedLabel() const { return computed_; }
  CKP4TableRow* GetSelectedRowView() const { return selectedView_; }
  CKP4ButtonControl* GetEditButton() const { return edit_; }
  CKP4ButtonControl* GetAddButton() const { return add_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  int& SelectedRow() { return selectedRow_; }
  // "Delete": removes the identical point of the selected row and stays; the selection is reset.
  void DeleteSelected();
  // The layers' points as if read from the map, with the three count lines that follow from them
  // (the gallery's pairs stand on layers its sample map does not hold).
  void ShowLayerPoints(Localizing::CandidateList wgs, Localizing::CandidateList local);

 private:
  // The shared steps of the localization screens, as this screen runs them.
  static int ReadLayerPoints(const GUID& layerId, Localizing::CandidateList& list);
  int AutoPairIdenticalPoints(const Localizing::CandidateList& wgs, const Localizing::CandidateList& local);
  // The fit of the identical points; a failure is shown in a message box in this screen's
  // context. False only when there is no identical point; otherwise the pairing is no longer pending.
  bool ComputeParameters(SCREEN_MODEL::LocalizationRecord& data);

  void FillTable();
  void RefreshCounts();

  Localizing::CandidateList wgsPoints_;
  Localizing::CandidateList localPoints_;
  std::unique_ptr<CGUITableModel> table_;
  CKP4PanelControl* panel_ = nullptr;
  CKP4TableRow* selectedView_ = nullptr;
  CKP4LabelControl* wgsCount_ = nullptr;
  CKP4LabelControl* localCount_ = nullptr;
  CKP4LabelControl* computed_ = nullptr;
  CKP4ButtonControl* edit_ = nullptr;
  CKP4ButtonControl* add_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  int selectedRow_ = 0;
};
