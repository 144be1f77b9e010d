#pragma once
// The result of one part of a test (a key, a SIM slot, a level area), stored under the part's
// name in the owning test's section. The control that shows the part is set by its screen.

#include <string>

#include "Diagnostics/Models/CKP4LocalTestModelBase.h"

class CGUIObject;

namespace Diagnostics {

class CKP4LocalTestPartialModelBase : public CKP4LocalTestModelBase {
 public:
  CKP4LocalTestPartialModelBase(std::wstring partName, std::wstring testName, int id, CGUIObject* control = nullptr,
                                int iconId = 0, int focusedIconId = 0)
      : CKP4LocalTestModelBase(std::move(partName)),
        id_(id),
        testName_(std::move(testName)),
        control_(control),
        iconId_(iconId),
        focusedIconId_(focusedIconId) {}

  void Save(bool toFile) override;
  int Load(bool fromFile) override;

  int GetId() const { return id_; }
  const std::wstring& GetTestName() const { return testName_; }
  CGUIObject* GetControl() const { return control_; }
  void SetControl(CGUIObject* control) { control_ = control; }
  int GetIconId() const { return iconId_; }
  int GetFocusedIconId() const { return focusedIconId_; }

 private:
  int id_;
  std::wstring testName_;
  CGUIObject* control_;
  int iconId_;
  int focusedIconId_;
};

}  // namespace Diagnostics
