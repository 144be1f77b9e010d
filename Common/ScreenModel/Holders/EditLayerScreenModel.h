#pragma once
// The layer editor's model: which layer is edited (its object id, and its position 0 to 9, the
// request value that came with the edit), and the layer's name as one shared text that the
// editor's name field edits in place. The layers screen fills it right before it opens the
// editor; reading and writing the layer is the editor's work.

#include <memory>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

class EditLayerScreenModel : public BaseScreenModel {
 public:
  // Holders of the text see every later name; the text object itself never changes.
  void SetName(const std::wstring& name) { *name_ = name; }
  std::wstring GetName() const { return *name_; }
  // The text the name editor edits in place.
  const std::shared_ptr<std::wstring>& GetNameText() const { return name_; }
  void SetLayerName(std::wstring name) { *name_ = std::move(name); }
  std::shared_ptr<std::wstring> GetLayerName() const { return name_; }

  void SetLayerId(const GUID& id) { layerId_ = id; }
  const GUID& GetLayerId() const { return layerId_; }
  // The request's integer is the layer's position: both names reach the one value.
  void SetLayerPosition(int position) { requestValue_ = position; }
  int GetLayerPosition() const { return requestValue_; }
  void SetRequestValue(int value) { requestValue_ = value; }
  int GetRequestValue() const { return requestValue_; }

 private:
  std::shared_ptr<std::wstring> name_ = std::make_shared<std::wstring>();
  // Nil and 0 until the editor sets them, never undefined.
  GUID layerId_{};
  int requestValue_ = 0;
};

}  // namespace SCREEN_MODEL
