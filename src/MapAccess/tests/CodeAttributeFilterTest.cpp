// The map manager's code-attribute condition of a shape search.

#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "MapAccess/Domain/MapManager.h"

namespace {

using ::MapDomainModel::CodeAttributeCondition;
using ::MapDomainModel::MapManager;
using ::MapDomainModel::MapStructure::CodeAttribute;
using ::MapDomainModel::MapStructure::Shape;

Shape WithAttributes(const std::vector<std::pair<std::string, std::string>>& attributes) {
  Shape shape;
  for (const auto& entry : attributes) {
    auto attribute = boost::make_shared<CodeAttribute>();
    attribute->SetName(entry.first);
    attribute->SetValue(entry.second);
    shape.CodeAttributes.push_back(attribute);
  }
  return shape;
}

TEST(CodeAttributeFilterTest, NameAndValueDecideByTheConditionsType) {
  // The attribute the condition names comes second, after one of another name with the same value.
  const Shape tree = WithAttributes({{"Note", "oak tree"}, {"Species", "oak tree"}});
  struct Case {
    std::string name;
    int type;
    std::string value;
    bool passes;
  } cases[] = {
      {"Species", 0, "anything", true},   // no condition
      {"Nobody", 0, "", true},
      {"Species", 16, "k tr", true},      // a middle part of the value
      {"Species", 16, "", true},          // the empty text occurs in every value
      {"Species", 16, "pine", false},
      {"Species", 2, "k tr", false},      // equal: the whole value only
      {"Species", 2, "oak tree", true},
      {"Species", 2, "Oak tree", false},  // letter case counts
      {"Species", 3, "k tr", true},       // differs
      {"Species", 3, "oak tree", false},
      {"Species", 5, "oak tree", false},  // no such comparison
      {"Species", 1, "oak tree", false},
      {"species", 2, "oak tree", false},  // the name byte for byte
      {"Spec", 2, "oak tree", false},     // and of the same length
      {"Species ", 2, "oak tree", false},
  };
  for (const Case& c : cases) {
    CodeAttributeCondition filter;
    filter.name = c.name;
    filter.comparison = c.type;
    filter.value = c.value;
    EXPECT_EQ(c.passes, MapManager::MatchesCodeAttributeFilter(tree, filter))
        << c.name << " " << c.type << " '" << c.value << "'";
  }
}

TEST(CodeAttributeFilterTest, AShapeWithoutAttributesPassesOnlyTheEmptyCondition) {
  const Shape bare;
  for (int type : {2, 3, 16, 5}) {
    CodeAttributeCondition filter;
    filter.name = "Species";
    filter.comparison = type;
    filter.value = "";
    EXPECT_FALSE(MapManager::MatchesCodeAttributeFilter(bare, filter)) << type;
  }
  CodeAttributeCondition none;
  none.name = "Species";
  EXPECT_TRUE(MapManager::MatchesCodeAttributeFilter(bare, none));
}

}  // namespace
