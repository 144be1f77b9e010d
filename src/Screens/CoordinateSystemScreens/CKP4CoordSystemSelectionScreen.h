#pragma once
// Screen 62: one level of the catalogue tree, the group at the back of the group path, on the
// selection panel. Its title is that group's name; Back goes one level up the path (to screen 61
// from the first level). The automation lists the panel's groups ("CsGroups") and systems
// ("Css") and clicks them by name or id ("ClickAtCsGroup", "ClickAtCs").

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4CoordSystemSelectionPanel;

class CKP4CoordSystemSelectionScreen : public CKP4BaseScreen {
 public:
  explicit CKP4CoordSystemSelectionScreen(const ScreenCreateArgs& args);

  eC_String GetTitle() const override { return title_; }
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  AutoTests::MethodList GetAutoTestMethods() const override;

  CKP4CoordSystemSelectionPanel* GetPanel() const { return panel_; }
  // The automation's clicks by id or group name (UTF-8): false when the panel lists no such
  // entry, else the entry's command is queued as a touch would.
  bool ClickCoordinateSystem(const char* utf8Id);
  bool ClickGroup(const char* utf8Name);

 private:
  CKP4CoordSystemSelectionPanel* panel_ = nullptr;
  eC_String title_;
};
