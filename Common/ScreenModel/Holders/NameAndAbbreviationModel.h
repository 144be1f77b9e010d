#pragma once
// The map name and its abbreviation between the map-naming editor and the command that uses
// them. The second model type holds a second, independent pair (one model per type).

#include <memory>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class NameAndAbbreviationModel : public BaseScreenModel {
 public:
  // Shared texts: a holder sees later assignments.
  std::shared_ptr<std::wstring> GetName() const { return name_; }
  std::shared_ptr<std::wstring> GetAbbreviation() const { return abbreviation_; }
  void SetName(std::wstring name) { *name_ = std::move(name); }
  void SetAbbreviation(std::wstring abbreviation) { *abbreviation_ = std::move(abbreviation); }

 private:
  std::shared_ptr<std::wstring> name_ = std::make_shared<std::wstring>(L"NAME");
  std::shared_ptr<std::wstring> abbreviation_ = std::make_shared<std::wstring>(L"ABB");
};

class OldNameAndAbbreviationModel : public NameAndAbbreviationModel {};

}  // namespace SCREEN_MODEL
