#pragma once
// The form of Create Code (63) and Edit Code (85): a code record whose fifteen settings hold the
// code being made or changed ("Stng/Common/Survey/CreatedCodes/", ".../EditedCodes/"). Fields
// are edited as settings; only the right bottom-line button turns them into a library change,
// after the checks below. A refused form keeps its settings and the library stays as it was.

#include <string>
#include <vector>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Codes/CodeModel.h"

class CKP4ButtonControl;
class CKP4ValueButtonControl;

class BaseModifyCodeScreen : public BaseScreenWithModel<SCREEN_MODEL::CodeModel> {
 public:
  enum class Mode { kCreate, kEdit };

  static constexpr const char* kCreatedPrefix = "Stng/Common/Survey/CreatedCodes/";
  static constexpr const char* kEditedPrefix = "Stng/Common/Survey/EditedCodes/";

  BaseModifyCodeScreen(const ScreenCreateArgs& args, Mode mode);

  CKP4ValueButtonControl* GetCodeButton() const { return codeButton_; }
  const std::vector<CKP4ButtonControl*>& GetAttributeNameButtons() const { return names_; }
  const std::vector<CKP4ButtonControl*>& GetAttributeValueButtons() const { return values_; }

  // The text that refuses the form of the prefix in the mode, or empty when it may be stored.
  // The attributes are compacted first, so the checks see what would be stored.
  static std::wstring CheckForm(const std::string& prefix, Mode mode);
  // Checks, then stores; false (the refusal shown) when refused.
  static bool CreateFromForm();
  static bool EditFromForm();

 private:
  void AddCodeRows();
  void AddAttributeRows();
  void OnAttributeValue(std::size_t index);

  Mode mode_;
  CodeRecord record_;
  CKP4ValueButtonControl* codeButton_ = nullptr;
  std::vector<CKP4ButtonControl*> names_;
  std::vector<CKP4ButtonControl*> values_;
};

class CreateCodeScreen : public BaseModifyCodeScreen {
 public:
  static constexpr int kScreenId = 63;
  explicit CreateCodeScreen(const ScreenCreateArgs& args);
};

class EditCodeScreen : public BaseModifyCodeScreen {
 public:
  static constexpr int kScreenId = 85;
  explicit EditCodeScreen(const ScreenCreateArgs& args);
};
