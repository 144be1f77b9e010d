#include "ScreenModel/Map/ShapesFilterModel.h"

#include <algorithm>

#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "Utils/Logging/Log.h"

namespace SCREEN_MODEL {

namespace {

const std::string kKeyPrefix = "ShapesFilterModel";
const char* const kBoolPrototype = "Stng/Prototype/Bool";
const char* const kConditionPrototype = "Stng/Prototype/Filter/ConditionOfFiltering";
const char* const kMapPrototype = "Stng/Maps/Items2Show/Map";
const char* const kObjectTypePrototype = "Stng/Maps/Items2Show/TypeSurveyedObject";
const char* const kAllPointsChoice = "Stng/Maps/Items2Show/Map/AllPoints";
const char* const kSelectedPointsChoice = "Stng/Maps/Items2Show/Map/SelectedPoints";

using namespace _MapAnticorruptionLayer_;

// The current map's layers in the order of its layer set; false when there is no usable map.
bool ReadCurrentLayers(boost::shared_ptr<std::vector<LayerObject>>& layers, std::string& failure) {
  auto factory = MapAccess::GetMapCommandFactory();
  bool connected = false;
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->CheckConnection_CurMap(&connected)) ||
      !connected) {
    failure = "Can't read map information from DB";
    return false;
  }
  if (!MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers) {
    failure = "Can't read layers information from DB";
    return false;
  }
  return true;
}

}  // namespace

ShapesFilterModel::ShapesFilterModel() {
  _sortProperty.BindToSetting(true, "Stng/Maps/Items2Show/Sort", kKeyPrefix + "_sortProperty");
  _mapType_variable.BindToSetting(true, kMapPrototype, kKeyPrefix + "_mapType_variable");
  _mapType_variable.AddChoice(kAllPointsChoice);
  _mapType_variable.AddChoice(kSelectedPointsChoice);
  _objectType_variable.BindToSetting(true, kObjectTypePrototype, kKeyPrefix + "_objectType_variable");
  _mapType_fixed.BindToSetting(true, kMapPrototype, kKeyPrefix + "_mapType_fixed");
  _mapType_fixed.AddChoice(kAllPointsChoice);
  _mapType_fixed.AddChoice(kSelectedPointsChoice);
  _mapType_fixed.SetEnabled(false);
  _mapType_fixed.SetValue(L"SelectedPoints");
  _objectType_fixed.BindToSetting(true, kObjectTypePrototype, kKeyPrefix + "_objectType_fixed");
  _objectType_fixed.SetEnabled(false);
  _objectType_fixed.SetValue(L"Points");
  _mapType = &_mapType_variable;
  _objectType = &_objectType_variable;

  // The vectors get their final sizes before any element is bound: the settings keep the
  // elements' addresses.
  _layerStates.resize(kLayerCount);
  for (std::size_t i = 0; i < _layerStates.size(); ++i)
    _layerStates[i].BindToSetting(false, kBoolPrototype, kKeyPrefix + "_LayerState_" + std::to_string(i));

  _codeFilters.resize(kCodeFilterCount);
  for (std::size_t k = 0; k < _codeFilters.size(); ++k) {
    CodeFilter& filter = _codeFilters[k];
    const std::string prefix = kKeyPrefix + "_CodeFilter_" + std::to_string(k);
    filter._isFilterEnabled.BindToSetting(true, kBoolPrototype, prefix + "_isFilterEnabled");
    filter._codeNameFilteringCondition.BindToSetting(true, kConditionPrototype, prefix + "_codeNameFilteringCondition");
    filter._codeName.BindToSetting(true, "Stng/Prototype/ShapeDescription/CodeName", prefix + "_codeName");
    filter._codeNumberFilteringCondition.BindToSetting(true, kConditionPrototype,
                                                       prefix + "_codeNumberFilteringCondition");
    filter._codeNumber.BindToSetting(true, "Stng/Prototype/ShapeDescription/CodeNumber", prefix + "_codeNumber");
    filter._codeCategoryFilteringCondition.BindToSetting(true, kConditionPrototype,
                                                         prefix + "_codeCategoryFilteringCondition");
    filter._codeCategory.BindToSetting(true, "Stng/Prototype/ShapeDescription/CodeCategory", prefix + "_codeCategory");
    filter._codeDescriptionFilteringCondition.BindToSetting(true, kConditionPrototype,
                                                            prefix + "_codeDescriptionFilteringCondition");
    filter._codeDescription.BindToSetting(true, "Stng/Prototype/ShapeDescription/CodeDescription",
                                          prefix + "_codeDescription");
    filter._codeAttrConditions.resize(kAttributeRowCount);
    filter._codeAttrNames.resize(kAttributeRowCount);
    filter._codeAttrValues.resize(kAttributeRowCount);
    for (std::size_t j = 0; j < kAttributeRowCount; ++j) {
      const std::string row = prefix + "_Attributes_" + std::to_string(j);
      TextProperty& name = filter._codeAttrNames[j];
      TextProperty& condition = filter._codeAttrConditions[j];
      name.BindToSetting(true, "Stng/Prototype/ShapeDescription/AttrName", row + "_codeAttrNames");
      condition.BindToSetting(true, kConditionPrototype, row + "_codeAttrConditions");
      filter._codeAttrValues[j].BindToSetting(true, "Stng/Prototype/ShapeDescription/AttrValue",
                                              row + "_codeAttrValues");
      name.Subscribe([&name, &condition](int) { OnAttrNameChanged(&name, &condition); }, this);
    }
  }
}

ShapesFilterModel::~ShapesFilterModel() { UnsubscribeScope(); }

void ShapesFilterModel::UnsubscribeScope() {
  _mapType_variable.Unsubscribe(this);
  _mapType_fixed.Unsubscribe(this);
}

void ShapesFilterModel::OnScreenActivated() {
  // A second activation without a deactivation between them keeps one subscription.
  UnsubscribeScope();
  _mapType->Subscribe([this](int) { OnMapTypeChanged(); }, this);
}

void ShapesFilterModel::OnScreenDeactivated() {
  boost::shared_ptr<std::vector<LayerObject>> layers;
  std::string failure;
  if (ReadCurrentLayers(layers, failure)) {
    auto factory = MapAccess::GetMapCommandFactory();
    const std::size_t count = std::min(_layerStates.size(), layers->size());
    for (std::size_t i = 0; i < count; ++i) {
      LayerObject& layer = (*layers)[i];
      layer.State.Set(_layerStates[i].GetValue());
      MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->UpdateLayer_CurMap(layer));
    }
  } else {
    SetErrorText(failure);
    Util::Log("ShapesFilterModel: " + failure + "; the layer choice is not written");
  }
  UnsubscribeScope();
}

void ShapesFilterModel::SetFilter(std::wstring title, std::wstring allMapsCaption, std::wstring currentMapCaption,
                                  bool showShapeOptions) {
  _title = std::move(title);
  _allMapsCaption = std::move(allMapsCaption);
  _currentMapCaption = std::move(currentMapCaption);
  _showShapeOptions = showShapeOptions;
  LoadLayerStates();
}

void ShapesFilterModel::LoadLayerStates() {
  boost::shared_ptr<std::vector<LayerObject>> layers;
  std::string failure;
  if (!ReadCurrentLayers(layers, failure)) return;
  const std::size_t count = std::min(_layerStates.size(), layers->size());
  for (std::size_t i = 0; i < count; ++i) _layerStates[i].SetValue((*layers)[i].State.GetValue());
  OnMapTypeChanged();
}

void ShapesFilterModel::OnMapTypeChanged() {
  const bool currentMap = _mapType->GetValue() == L"SelectedPoints";
  for (BoolProperty& layer : _layerStates) layer.SetEnabled(currentMap);
}

void ShapesFilterModel::OnAttrNameChanged(const TextProperty* name, TextProperty* condition) {
  if (name->GetValue().empty()) condition->SetValue(L"OFF");
}

int ShapesFilterModel::GetConditionCode(const std::wstring& condition) {
  if (condition == L"EQUAL") return 2;
  if (condition == L"UNEQUAL") return 3;
  if (condition == L"LIKE") return 16;
  return 0;
}

int ShapesFilterModel::GetObjectTypeCode(const std::wstring& objectType) {
  if (objectType == L"Points") return 1;
  if (objectType == L"Polyline") return 5;
  if (objectType == L"Parcel") return 6;
  if (objectType == L"Trajectory") return 15;
  return 0;
}

void ShapesFilterModel::GetListOptions(int& sortMode, bool& currentMapOnly) const {
  sortMode = _sortProperty.GetValue() == L"Alphabetical" ? 1 : 2;
  currentMapOnly = _mapType->GetValue() != L"AllPoints";
}

void ShapesFilterModel::FillCriteria(_MapAnticorruptionLayer_::ShapesFilterCriteria& criteria) const {
  GetListOptions(criteria.sortMode, criteria.currentMapOnly);
  criteria.objectType = GetObjectTypeCode(_objectType->GetValue());
  criteria.layerFlags.resize(_layerStates.size());
  for (std::size_t i = 0; i < _layerStates.size(); ++i) criteria.layerFlags[i] = _layerStates[i].GetValue();
  criteria.codeFilters.resize(_codeFilters.size());
  for (std::size_t k = 0; k < _codeFilters.size(); ++k) {
    const CodeFilter& filter = _codeFilters[k];
    CodeFilterCriterion& out = criteria.codeFilters[k];
    out.Active = filter._isFilterEnabled.GetValue();
    out.CodeName = filter._codeName.GetValue();
    out.CodeID = filter._codeNumber.GetValue();
    out.CodeCategory = filter._codeCategory.GetValue();
    out.CodeDescription = filter._codeDescription.GetValue();
    out.CodeNameOperator = GetConditionCode(filter._codeNameFilteringCondition.GetValue());
    out.CodeIDOperator = GetConditionCode(filter._codeNumberFilteringCondition.GetValue());
    out.CodeCategoryOperator = GetConditionCode(filter._codeCategoryFilteringCondition.GetValue());
    out.CodeDescriptionOperator = GetConditionCode(filter._codeDescriptionFilteringCondition.GetValue());
    out.Attributes.resize(filter._codeAttrNames.size());
    for (std::size_t j = 0; j < filter._codeAttrNames.size(); ++j) {
      out.Attributes[j] = AttributeCriterion{filter._codeAttrNames[j].GetValue(),
                                             GetConditionCode(filter._codeAttrConditions[j].GetValue()),
                                             filter._codeAttrValues[j].GetValue()};
    }
  }
}

}  // namespace SCREEN_MODEL
