#pragma once
// The search of one map's shapes: a preselection in the file by object type, layers and order,
// then an in-memory test of each shape's feature code and code attributes, with a stop flag and a
// found count that another thread may share.

#include "MapDatabase/Repositories/MapDBRepo.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace MapDomainModel {

// How a shape's text S is compared with a condition's text C.
namespace Comparison {
constexpr int Any = 0;
constexpr int Equal = 2;
constexpr int NotEqual = 3;
constexpr int Contains = 16;
}  // namespace Comparison

struct CodeAttributeCondition {
  std::string name;
  int comparison = Comparison::Any;
  std::string value;
};

struct CodeCondition {
  bool enabled = false;
  std::vector<CodeAttributeCondition> attributes;
  std::string codeName;
  std::int32_t codeId = 0;
  std::string codeCategory;
  std::string codeDescription;
  int codeNameComparison = Comparison::Any;
  int codeIdComparison = Comparison::Any;
  int codeCategoryComparison = Comparison::Any;
  int codeDescriptionComparison = Comparison::Any;
};

struct ShapesFilterFlags {
  std::int32_t objectType = 0;
  bool currentMapOnly = false;
  // Flag i selects the i-th layer of the map's layer list as the file delivers it; no listed layer
  // selected: every layer. Every listed layer needs its flag: a map with more layers than flags
  // throws std::out_of_range.
  std::vector<bool> layers = std::vector<bool>(10, true);
  // 1 by name, 2 by creation time, otherwise as stored.
  std::int32_t sortMode = 0;
};

struct ShapesFilterCriteria : ShapesFilterFlags {
  std::vector<CodeCondition> conditions;
};

struct ShapeSearchProgress {
  std::atomic<std::int32_t> found{0};
  std::atomic<std::int32_t> stop{0};
};

// Comparison::Any passes every shape; otherwise one of the shape's attributes needs the
// condition's name and a value that compares as asked (a shape without attributes never passes).
bool MatchesCodeAttribute(const MapStructure::Shape& shape, const CodeAttributeCondition& condition);

// True without an enabled condition; otherwise when one enabled condition passes all its code
// tests and attribute conditions. A NULL code text compares as the empty text.
bool MatchesShapesFilter(const MapStructure::Shape& shape, const ShapesFilterCriteria& criteria);

// Appends the matching shapes in preselection order. False only when stopped through `progress`
// (the shapes found stay); a map whose file cannot be had preselects nothing and answers true, so
// a search over every open map goes on with the next one.
bool SearchMapShapes(MapDBRepo& repository, const ShapesFilterCriteria& criteria, ShapeSearchProgress* progress,
                     bool loadCoordinates, bool loadComponents, bool loadCodeAttributes, MapDBRepo::Shapes& result);

// The same search for a caller with a progress record of its own: the stop test runs before each
// shape, the count after each match; either may be empty.
struct ShapeSearchHooks {
  std::function<bool()> stopRequested;
  std::function<void()> shapeFound;
};
bool SearchMapShapes(MapDBRepo& repository, const ShapesFilterCriteria& criteria, const ShapeSearchHooks& hooks,
                     bool loadCoordinates, bool loadComponents, bool loadCodeAttributes, MapDBRepo::Shapes& result);

}  // namespace MapDomainModel
