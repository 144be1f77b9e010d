#pragma once
// The survey-managing column on the right: "START" and "STOP" (each asks for the focus when it
// appears, so the one that replaces the other takes it), and in the second row the end-parcel
// icon, the stop-and-go icon (standing or moving) or an empty placeholder. 52 x 70 each.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

class CKP4Image;

namespace ActionScreen {

class CKP4StartStopControl : public CKP4BaseActionScreenControl {
 public:
  CKP4StartStopControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates,
                       const wchar_t* name, const wchar_t* text);
  void Update() override {}
  // The label keeps its template's colour greyed or not: the greyed look is the button's own
  // (its greyed background and caption style), as on every other tile.
  CKP4LabelControl* GetLabel() const { return label_; }

 private:
  CKP4LabelControl* label_ = nullptr;
};

class CKP4StartControl : public CKP4StartStopControl {
 public:
  CKP4StartControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
      : CKP4StartStopControl(parent, x, y, templates, L"SurveyManaging - Start", L"START") {}
  bool DoClick(eC_Value absX, eC_Value absY) override;
};

class CKP4StopControl : public CKP4StartStopControl {
 public:
  CKP4StopControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
      : CKP4StartStopControl(parent, x, y, templates, L"SurveyManaging - Stop", L"STOP") {}
  bool DoClick(eC_Value absX, eC_Value absY) override;
};

class CKP4ParcelControl : public CKP4BaseActionScreenControl {
 public:
  CKP4ParcelControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
  void Update() override {}
  bool DoClick(eC_Value absX, eC_Value absY) override;
};

// The icon follows the action's state: standing (1) or moving (2); any other keeps the last.
class CKP4StopAndGoSurveyControl : public CKP4BaseActionScreenControl {
 public:
  CKP4StopAndGoSurveyControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                             const StylesGen::IControlTemplates& templates);
  void Update() override;
  bool DoClick(eC_Value absX, eC_Value absY) override;
  int GetIcon() const;

 private:
  CKP4Image* icon_;
};

class CKP4EmptyControl : public CKP4BaseActionScreenControl {
 public:
  CKP4EmptyControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
  void Update() override {}
};

// The four tiles with a survey command take a tap while greyed too: grey is a look, and the
// command checks for itself whether its action can be made (a refused one only refreshes, and
// Start and Stop still move the focus). The greyed inner button posts nothing of itself, so the
// tile posts its command then. Returns what the button part returned.
bool PostCommandWhenGreyed(CKP4BaseActionScreenControl& tile, bool consumed);

// An icon child of a tile that takes no input of its own, so a tap reaches the tile.
CKP4Image* AddTileIcon(CKP4BaseActionScreenControl& tile, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                       int image);
// The same icon as large as its picture.
CKP4Image* AddTileIcon(CKP4BaseActionScreenControl& tile, eC_Value x, eC_Value y, int image);

}  // namespace ActionScreen
