#pragma once
// Screen 415 "Transformation": the datum transformations from WGS 84 to the viewed compound
// system, five buttons a page, sorted by name; a button chooses its transformation (after its
// script and files are checked) and goes back. The list is asked of the tool Pelmor each time
// the screen is built; the tool runs on a thread of its own, within the manager's time-out,
// while the screen shows that it waits.

#include <memory>
#include <vector>

#include "Commands/SwitchToScreen.h"
#include "Controls/Navigator/CKP4BaseNavigablePanel.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;

class CKP4TransformationScreenPanel : public CGUICompositeObject, public CKP4BaseNavigablePanel {
 public:
  static constexpr int kRowsPerPage = 5;

  CKP4TransformationScreenPanel(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height);
  void CreateControls(ScreenBuilder& builder, const StylesGen::ILayout& layout);
  void SetCurrentIndex(int page) override;
  int GetPageCount() const override;
  const std::vector<CKP4ButtonControl*>& GetButtons() const { return buttons_; }

 private:
  std::vector<CKP4ButtonControl*> buttons_;
};

class CKP4Transformation : public CKP4BaseScreen {
 public:
  explicit CKP4Transformation(const ScreenCreateArgs& args);

  void CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) override;
  CKP4TransformationScreenPanel* GetPanel() const { return panel_; }

  // The request of the list for the viewed system with its height system and geoid.
  static TransformListRequest MakeRequest();

 private:
  CKP4TransformationScreenPanel* panel_ = nullptr;
};

// Chooses transformation `row` of the compound model when its script is not empty and its files
// are present under the transformation data folder (a name leading out of it counts as absent),
// then goes back.
class CKP4TransformationCommand : public Commands::BackScreenCommand {
 public:
  explicit CKP4TransformationCommand(int row) : row_(row) {}
  void Do() override;
  int GetRow() const { return row_; }

 private:
  int row_;
};
