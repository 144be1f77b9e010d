#include "ScreenModel/Map/KP4AllPointsScreenModel.h"

#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Map/ShapesFilterModel.h"

namespace SCREEN_MODEL {

void KP4AllPointsScreenModel::SetSelectionRequest(std::wstring newTitle, int newReturnScreenId,
                                                  std::wstring newButtonCaption, const SelectionCallback& callback,
                                                  bool editableMapScope, bool editableObjectType) {
  title = std::move(newTitle);
  returnScreenId = newReturnScreenId;
  buttonCaption = std::move(newButtonCaption);
  selectionCallback = callback;
  ShapesFilterModel* filter = GetShapesFilterModel();
  if (!filter) return;
  // Only the variants in force change here; the layer boxes follow them when the filter screen
  // next reads the layer set.
  filter->_mapType = editableMapScope ? &filter->_mapType_variable : &filter->_mapType_fixed;
  filter->_objectType = editableObjectType ? &filter->_objectType_variable : &filter->_objectType_fixed;
}

void KP4AllPointsScreenModel::NotifySelection() {
  if (selectionCallback) selectionCallback(selectedObjectId);
}

ShapesFilterModel* KP4AllPointsScreenModel::GetShapesFilterModel() {
  ModelStorage* owner = GetOwner();
  return owner ? GetScreenModel<ShapesFilterModel>(*owner) : nullptr;
}

}  // namespace SCREEN_MODEL
