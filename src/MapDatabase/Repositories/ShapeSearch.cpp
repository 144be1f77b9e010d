/*
 * Narrows a map's shapes in two steps: the repository preselects by layer, object type and order,
 * then each shape is tested in memory against the conditions. Enabled conditions are alternatives,
 * while the tests inside one condition must all pass. The overload with a progress record only
 * wraps its two counters in hooks and calls the other, which does the work.
 */
#include "MapDatabase/Repositories/ShapeSearch.h"

#include <algorithm>

namespace MapDomainModel {
namespace {

// Texts are compared exactly, case included. An empty condition text under Contains passes every
// shape, and a kind outside the four listed passes none.
bool Compare(int kind, const std::string& shapeText, const std::string& conditionText) {
  switch (kind) {
    case Comparison::Any:
      return true;
    case Comparison::Equal:
      return shapeText == conditionText;
    case Comparison::NotEqual:
      return shapeText != conditionText;
    case Comparison::Contains:
      return shapeText.find(conditionText) != std::string::npos;
    default:
      return false;
  }
}

std::string TextOf(const boost::shared_ptr<std::string>& text) { return text ? *text : std::string(); }

bool Matches(const MapStructure::Shape& shape, const CodeCondition& condition) {
  // The numeric code is compared as decimal text so that Contains works on it too: condition 12
  // passes code 3125. Under Contains the default 0 passes only codes with a 0 among their digits.
  return Compare(condition.codeNameComparison, TextOf(shape.GetCodeName()), condition.codeName) &&
         Compare(condition.codeIdComparison, std::to_string(shape.GetCodeID()), std::to_string(condition.codeId)) &&
         Compare(condition.codeDescriptionComparison, TextOf(shape.GetCodeDescription()), condition.codeDescription) &&
         Compare(condition.codeCategoryComparison, TextOf(shape.GetCodeCategory()), condition.codeCategory) &&
         std::all_of(condition.attributes.begin(), condition.attributes.end(),
                     [&](const CodeAttributeCondition& attribute) { return MatchesCodeAttribute(shape, attribute); });
}

}  // namespace

bool MatchesCodeAttribute(const MapStructure::Shape& shape, const CodeAttributeCondition& condition) {
  if (condition.comparison == Comparison::Any) return true;
  // NotEqual also needs an attribute of that name. If the name occurs twice with values 5 and 7,
  // NotEqual 5 passes through the second.
  return std::any_of(shape.CodeAttributes.begin(), shape.CodeAttributes.end(), [&](const auto& attribute) {
    return attribute && attribute->GetName() == condition.name &&
           Compare(condition.comparison, attribute->GetValue(), condition.value);
  });
}

bool MatchesShapesFilter(const MapStructure::Shape& shape, const ShapesFilterCriteria& criteria) {
  bool anyEnabled = false;
  for (const CodeCondition& condition : criteria.conditions) {
    if (!condition.enabled) continue;
    anyEnabled = true;
    if (Matches(shape, condition)) return true;
  }
  // Reached when no enabled condition matched. If none was enabled there was nothing to fail, so
  // the shape passes; with one enabled, it is rejected.
  return !anyEnabled;
}

bool SearchMapShapes(MapDBRepo& repository, const ShapesFilterCriteria& criteria, ShapeSearchProgress* progress,
                     bool loadCoordinates, bool loadComponents, bool loadCodeAttributes, MapDBRepo::Shapes& result) {
  ShapeSearchHooks hooks;
  if (progress != nullptr) {
    // The hooks hold the bare pointer, so the record must live until the search returns. The count
    // is not reset here and adds up when one record serves several searches.
    hooks.stopRequested = [progress] { return progress->stop.load() != 0; };
    hooks.shapeFound = [progress] { ++progress->found; };
  }
  return SearchMapShapes(repository, criteria, hooks, loadCoordinates, loadComponents, loadCodeAttributes, result);
}

bool SearchMapShapes(MapDBRepo& repository, const ShapesFilterCriteria& criteria, const ShapeSearchHooks& hooks,
                     bool loadCoordinates, bool loadComponents, bool loadCodeAttributes, MapDBRepo::Shapes& result) {
  // The layer read opens the file on demand; the preselection runs only on a file that is open.
  const std::vector<boost::shared_ptr<MapStructure::Layer>> layers = repository.ReadLayers();
  if (!repository.IsOpen()) return true;
  std::vector<boost::uuids::uuid> selected;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // A row of a damaged file comes back as an empty element: it keeps its place in the list and
    // its flag, but it has no ID to select.
    if (criteria.layers.at(i) && layers[i]) selected.push_back(layers[i]->GetID());
  }
  for (const MapDBRepo::ShapePtr& shape :
       repository.ReadLayerShapes(selected, criteria.objectType, criteria.sortMode)) {
    // Tested only once the preselection has been read, and before the shape's own reads, so a stop
    // costs at most the shape in hand.
    if (hooks.stopRequested && hooks.stopRequested()) return false;
    const boost::uuids::uuid id = shape->GetID();
    if (loadCoordinates) shape->Coordinates = repository.GetCoordsOfObject(id);
    if (loadComponents) shape->Components = repository.GetSetMembers(id);
    // The attributes must be loaded before the filter below looks at them. Without this flag,
    // attribute conditions see only what the preselection left in the shape.
    if (loadCodeAttributes) shape->CodeAttributes = repository.GetCodeAttributes(id);
    if (!MatchesShapesFilter(*shape, criteria)) continue;
    result.push_back(shape);
    if (hooks.shapeFound) hooks.shapeFound();
  }
  return true;
}

}  // namespace MapDomainModel
