#pragma once
// The items-to-show filter that the points, GNSS-data, audio and image lists share, and the
// model of the two screens that edit it: map scope, object type, sort order, the choice of the
// current map's ten layers and four code filters. Every part is a settings-bound property, so
// the filter screens bind their controls by setting id; all parts but the layer choice are
// stored with the settings. The layer choice lives in the layers' State flags of the current
// map: read when a list opens the filter, written back when a filter screen is left.
//
// GUI thread only; property change events run inside the changing call.

#include <string>
#include <vector>

#include "MapAccess/ShapesFilterCriteria.h"
#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Core/TSmartProperty.h"

namespace SCREEN_MODEL {

class ShapesFilterModel : public BaseScreenModel {
 public:
  static constexpr std::size_t kLayerCount = 10;
  static constexpr std::size_t kCodeFilterCount = 4;
  static constexpr std::size_t kAttributeRowCount = 7;

  using TextProperty = Settings::TSmartProperty<std::wstring>;
  using BoolProperty = Settings::TSmartProperty<bool>;
  using IntProperty = Settings::TSmartProperty<int>;

  struct CodeFilter {
    BoolProperty _isFilterEnabled;
    TextProperty _codeNameFilteringCondition;
    TextProperty _codeName;
    TextProperty _codeNumberFilteringCondition;
    IntProperty _codeNumber;
    TextProperty _codeCategoryFilteringCondition;
    TextProperty _codeCategory;
    TextProperty _codeDescriptionFilteringCondition;
    TextProperty _codeDescription;
    std::vector<TextProperty> _codeAttrConditions;
    std::vector<TextProperty> _codeAttrNames;
    std::vector<TextProperty> _codeAttrValues;
  };

  ShapesFilterModel();
  ~ShapesFilterModel() override;

  void OnScreenActivated() override;
  void OnScreenDeactivated() override;

  // Keeps the texts and the flag, then reads the layer choice from the current map.
  void SetFilter(std::wstring title, std::wstring allMapsCaption, std::wstring currentMapCaption,
                 bool showShapeOptions);
  // sortMode 1 alphabetical, 2 otherwise; currentMapOnly unless the scope is "AllPoints".
  void GetListOptions(int& sortMode, bool& currentMapOnly) const;
  // Every field, every filter and every row (disabled ones included): the search decides.
  void FillCriteria(_MapAnticorruptionLayer_::ShapesFilterCriteria& criteria) const;

  std::wstring GetTitle() const { return _title; }
  std::wstring GetAllMapsCaption() const { return _allMapsCaption; }
  std::wstring GetCurrentMapCaption() const { return _currentMapCaption; }

  // Exact, case-sensitive texts; anything else is code 0 ("OFF", no object type).
  static int GetConditionCode(const std::wstring& condition);
  static int GetObjectTypeCode(const std::wstring& objectType);

  TextProperty _mapType_variable;
  TextProperty _objectType_variable;
  TextProperty _mapType_fixed;
  TextProperty _objectType_fixed;
  TextProperty* _mapType = nullptr;
  TextProperty* _objectType = nullptr;
  std::vector<BoolProperty> _layerStates;
  TextProperty _sortProperty;
  std::vector<CodeFilter> _codeFilters;
  int _editedCodeFilter = 0;
  bool _showShapeOptions = true;
  std::wstring _title;
  std::wstring _allMapsCaption;
  std::wstring _currentMapCaption;

 private:
  void LoadLayerStates();
  void OnMapTypeChanged();
  // From both scope properties: the active one may have been switched while subscribed.
  void UnsubscribeScope();
  static void OnAttrNameChanged(const TextProperty* name, TextProperty* condition);
};

}  // namespace SCREEN_MODEL
