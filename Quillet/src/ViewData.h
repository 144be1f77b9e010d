// The setting views as compiled data. The tables are generated from catalogue/Views.tsv,
// ViewCreators.tsv and ViewItemLists.tsv at build time; this header says how to read them.
#pragma once

#include <cstddef>

#include "ViewCounts.h"

namespace Quillet::Views {

// What a creator sets, after CreateView and the format, which every creator sets.
enum class ViewShape {
  Plain,    // caption and short name
  Choices,  // caption, columns, column width, then the choices
  Values    // the choices only: no caption, short name, columns or width
};

struct ViewChoiceSpec {
  const wchar_t* name;  // the value text of the setting, never translated
  int unitKind;
  const wchar_t* caption;      // source text
  const wchar_t* description;  // source text of the parent caption, mostly ""
};

struct ViewCreatorSpec {
  ViewShape shape;
  const wchar_t* caption;  // source text
  const wchar_t* shortName;
  const wchar_t* format;
  int columns;
  double columnWidth;
  const wchar_t* context;   // of the caption and of every choice text
  std::size_t firstChoice;  // index into kViewChoices; creators sharing a list share the range
  std::size_t choiceCount;
};

extern const ViewChoiceSpec kViewChoices[kViewChoiceCount];
extern const ViewCreatorSpec kViewCreators[kViewCreatorCount];

}  // namespace Quillet::Views
