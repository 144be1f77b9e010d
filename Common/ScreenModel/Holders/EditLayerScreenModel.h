#pragma once
// The layer editor's model: which layer is edited, the request value that came with the edit,
// and the layer's name as one shared text that the editor's name field edits in place. Reading
// and writing the layer is the editor's work.

#include <memory>
#include <string>

#include <boost/uuid/nil_generator.hpp>
#include <boost/uuid/uuid.hpp>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class EditLayerScreenModel : public BaseScreenModel {
 public:
  // Holders of the text see every later name; the text object itself never changes.
  void SetLayerName(std::wstring name) { *layerName_ = std::move(name); }
  std::shared_ptr<std::wstring> GetLayerName() const { return layerName_; }
  void SetLayerId(const boost::uuids::uuid& id) { layerId_ = id; }
  const boost::uuids::uuid& GetLayerId() const { return layerId_; }
  void SetRequestValue(int value) { requestValue_ = value; }
  int GetRequestValue() const { return requestValue_; }

 private:
  std::shared_ptr<std::wstring> layerName_ = std::make_shared<std::wstring>();
  // Nil and 0 until the editor sets them, never undefined.
  boost::uuids::uuid layerId_ = boost::uuids::nil_uuid();
  int requestValue_ = 0;
};

}  // namespace SCREEN_MODEL
