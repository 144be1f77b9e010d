#pragma once
// The layer being edited on the edit layer screen: its name (shared with the name editor, which
// writes into it), its object id and its position 0 to 9. The layers screen fills it right before
// it opens the editor.

#include <memory>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

class EditLayerScreenModel : public BaseScreenModel {
 public:
  void SetName(const std::wstring& name) { *name_ = name; }
  std::wstring GetName() const { return *name_; }
  // The text the name editor edits in place.
  const std::shared_ptr<std::wstring>& GetNameText() const { return name_; }
  void SetLayerId(const GUID& id) { layerId_ = id; }
  const GUID& GetLayerId() const { return layerId_; }
  void SetLayerPosition(int position) { position_ = position; }
  int GetLayerPosition() const { return position_; }

 private:
  std::shared_ptr<std::wstring> name_ = std::make_shared<std::wstring>();
  GUID layerId_{};
  int position_ = 0;
};

}  // namespace SCREEN_MODEL
