/*
 * Keeps the height-system and geoid choices consistent with each other. Both lists are loaded and
 * sorted by name, and the selections are row numbers in that sorted order, so they hold only while
 * the order stands. Choosing a height system recomputes which geoids serve it and may move the
 * geoid selection; choosing a geoid looks up its height system and then refreshes the same flags.
 * Either change drops the chosen transformation.
 */
#include "ScreenModel/CoordSystems/CompoundSystemModel.h"

#include <algorithm>

#include "CoordinateSystemDB/CatalogueQueries.h"
#include "ScreenModel/CoordSystems/CodeUnitOrder.h"
#include "ScreenModel/CoordSystems/CoordSystemLanguage.h"

namespace CoordSystems {

namespace CSC = CoordinateSystemCommunication;

// The flag is set last, so a loader that throws leaves the model unloaded and the next call tries
// again; both loaders clear their list first, so no entry is doubled.
void CompoundSystemModel::EnsureLoaded() {
  if (loaded) return;
  LoadHeightSystems();
  LoadGeoids();
  loaded = true;
}

void CompoundSystemModel::LoadHeightSystems() {
  const std::wstring language = CurrentLanguage();
  std::vector<CSC::CSNode> nodes;
  CSC::ListVerticalSystems(nodes);
  heightSystems.clear();
  heightSystems.reserve(nodes.size());
  for (const CSC::CSNode& node : nodes) {
    CSGroupEntry entry;
    entry.key.kind = CSObjectKey::kSystem;
    entry.key.ids = node.ids;
    entry.name = CSC::GetNodeName(node, language);
    heightSystems.push_back(std::move(entry));
  }
  SortHeightSystems();
}

void CompoundSystemModel::LoadGeoids() {
  const std::wstring language = CurrentLanguage();
  std::vector<CSC::CSGeoidTransformation> rows;
  CSC::LoadGeoidTransformations(rows, language);
  geoids.clear();
  // The values follow the member order of GeoidEntry. All are wide strings, so a swapped pair
  // would still compile.
  for (const CSC::CSGeoidTransformation& row : rows)
    geoids.push_back({row.transformationId, row.name, row.sourceKey, row.sourceVerticalKey, row.targetKey,
                      row.targetVerticalKey, row.geoidModelFile});
  SortGeoids();
  // One flag per geoid, by row; sorting the geoids later without recomputing would attach the
  // flags to the wrong rows.
  membership.assign(geoids.size(), false);
}

void CompoundSystemModel::SortHeightSystems() {
  std::sort(heightSystems.begin(), heightSystems.end(),
            [](const CSGroupEntry& a, const CSGroupEntry& b) { return CodeUnitLess(a.name, b.name); });
}

void CompoundSystemModel::SortGeoids() {
  std::sort(geoids.begin(), geoids.end(),
            [](const GeoidEntry& a, const GeoidEntry& b) { return CodeUnitLess(a.name, b.name); });
}

// "A$B" matches a key with exactly the ids "A" and "B", while a text without "$" must match "A"
// twice. An index of -1 matches nothing.
bool CompoundSystemModel::HeightSystemMatches(int index, const std::wstring& verticalKey) const {
  if (index < 0 || index >= static_cast<int>(heightSystems.size())) return false;
  const std::pair<std::wstring, std::wstring> parts = SplitSystemKey(verticalKey);
  const CSObjectKey& key = heightSystems[static_cast<std::size_t>(index)].key;
  return key.ids == std::vector<std::wstring>{parts.first, parts.second};
}

void CompoundSystemModel::RecomputeMembership() {
  membership.resize(geoids.size(), false);
  if (selectedHeightSystem == -1) {
    // Bits of the height system left behind would keep their geoids out of the geoid list,
    // which lists only the geoids that serve no chosen height system when none is chosen.
    membership.assign(geoids.size(), false);
    selectedGeoid = -1;
    return;
  }
  int first = -1;
  for (std::size_t i = 0; i < geoids.size(); ++i) {
    const bool member = HeightSystemMatches(selectedHeightSystem, geoids[i].sourceVerticalKey) ||
                        HeightSystemMatches(selectedHeightSystem, geoids[i].targetVerticalKey);
    membership[i] = member;
    if (member && first == -1) first = static_cast<int>(i);
  }
  // A geoid that serves the height system stays selected, otherwise the first that does takes its
  // place. With flags no, yes, yes, geoid 2 stays, while 0 or -1 becomes 1.
  if (first == -1) {
    selectedGeoid = -1;
  } else if (selectedGeoid == -1 || !membership[static_cast<std::size_t>(selectedGeoid)]) {
    selectedGeoid = first;
  }
}

void CompoundSystemModel::FindHeightSystemOfGeoid() {
  if (selectedGeoid == -1) {
    ClearSelections();
    return;
  }
  const GeoidEntry& geoid = geoids[static_cast<std::size_t>(selectedGeoid)];
  // Either vertical side of the geoid may match, and the first height system in list order wins.
  for (std::size_t i = 0; i < heightSystems.size(); ++i) {
    const int index = static_cast<int>(i);
    if (HeightSystemMatches(index, geoid.sourceVerticalKey) || HeightSystemMatches(index, geoid.targetVerticalKey)) {
      selectedHeightSystem = index;
      return;
    }
  }
  // No listed height system fits, so the geoid just chosen is dropped as well.
  ClearSelections();
}

void CompoundSystemModel::ClearSelections() {
  selectedHeightSystem = -1;
  selectedGeoid = -1;
  selectedTransformation = -1;
}

void CompoundSystemModel::SelectHeightSystem(int index) {
  if (index < -1 || index >= static_cast<int>(heightSystems.size())) return;
  // Choosing the same row again returns early and so keeps the transformation.
  if (index == selectedHeightSystem) return;
  selectedHeightSystem = index;
  RecomputeMembership();
  selectedTransformation = -1;
}

void CompoundSystemModel::SelectGeoid(int index) {
  if (index < -1 || index >= static_cast<int>(geoids.size())) return;
  if (index == selectedGeoid) return;
  const int before = selectedHeightSystem;
  selectedGeoid = index;
  FindHeightSystemOfGeoid();
  // An unchanged height system already has the right flags. A changed one was found through this
  // geoid, so the geoid counts as a member and stays selected.
  if (selectedHeightSystem != before) RecomputeMembership();
  selectedTransformation = -1;
}

const TransformationChoice* CompoundSystemModel::ChosenTransformation() const {
  // SetSelectedTransformation stores any index, so the range is checked here. The pointer lasts
  // only until the transformation list changes.
  if (selectedTransformation < 0 || selectedTransformation >= static_cast<int>(transformations.size())) return nullptr;
  return &transformations[static_cast<std::size_t>(selectedTransformation)];
}

}  // namespace CoordSystems
