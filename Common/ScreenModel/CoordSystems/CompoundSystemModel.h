#pragma once
// The choices that complete the coordinate system being viewed into a compound system: its
// height system, geoid and datum transformation, each an index into its list (-1 none). The
// lists are read from the catalogue once; the transformation list is filled by the screen that
// asks the tool for it. GUI thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "ScreenModel/CoordSystems/CSObjectKey.h"

namespace CoordSystems {

struct CSGroupEntry {
  CSObjectKey key;
  std::wstring name;
};

struct GeoidEntry {
  std::wstring transformationId;
  std::wstring name;
  std::wstring sourceSystemKey;
  std::wstring sourceVerticalKey;
  std::wstring targetSystemKey;
  std::wstring targetVerticalKey;
  std::wstring value;
};

struct TransformationChoice {
  std::wstring name;
  std::wstring script;
  std::vector<std::wstring> files;
  // The tool's mark of its preferred transformation.
  bool selected = false;
};

class CompoundSystemModel {
 public:
  std::vector<CSGroupEntry> heightSystems;
  std::vector<GeoidEntry> geoids;
  std::vector<TransformationChoice> transformations;
  std::vector<bool> membership;
  // The row chosen in the height-system or geoid list; the list screens reset it when they open.
  std::int32_t chosenRow = -1;
  std::int32_t selectedHeightSystem = -1;
  std::int32_t selectedGeoid = -1;
  std::int32_t selectedTransformation = -1;
  bool loaded = false;

  // Reads both lists from the catalogue the first time (names in the language of the setting).
  void EnsureLoaded();
  // Each loader names its entries in the language of the setting "Stng/Common/Language/Language".
  void LoadHeightSystems();
  void LoadGeoids();

  // -1 or a valid row; any other index changes nothing (it would name no entry of the list).
  void SelectHeightSystem(int index);
  void SelectGeoid(int index);
  void SetSelectedTransformation(int index) { selectedTransformation = index; }

  const TransformationChoice* ChosenTransformation() const;

 private:
  // Whether the height system at index serves the vertical key ("id$zone").
  bool HeightSystemMatches(int index, const std::wstring& verticalKey) const;
  void RecomputeMembership();
  void ClearSelections();
  void FindHeightSystemOfGeoid();
  void SortHeightSystems();
  void SortGeoids();
};

}  // namespace CoordSystems
