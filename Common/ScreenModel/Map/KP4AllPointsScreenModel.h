#pragma once
// The request of the caller that opened the points list, and the answer: title and button
// caption of the list, the screen to return to, which scope and object type choices of the
// shapes filter are in force, and what is done with the chosen point. One request at a time;
// each caller sets a complete new one right before it switches to the list.

#include <string>

#include <boost/function.hpp>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

class ShapesFilterModel;

class KP4AllPointsScreenModel : public BaseScreenModel {
 public:
  using SelectionCallback = boost::function<void(const GUID&)>;

  // Replaces every part of the previous request. The editable flags choose the shapes filter's
  // variable scope and object type, or the fixed ones (current map's layers, points only).
  void SetSelectionRequest(std::wstring title, int returnScreenId, std::wstring buttonCaption,
                           const SelectionCallback& callback, bool editableMapScope, bool editableObjectType);
  // The callback with the selected id (all zero when no row was selected); nothing without one.
  void NotifySelection();
  // Null without an owner.
  ShapesFilterModel* GetShapesFilterModel();

  std::wstring title;
  int returnScreenId = 0;
  std::wstring buttonCaption;
  SelectionCallback selectionCallback;
  GUID selectedObjectId{};
};

}  // namespace SCREEN_MODEL
