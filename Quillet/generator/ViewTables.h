// The setting views as read from their three tables (views, creators, choice lists), with the
// patterns expanded and every row checked against the catalogue, so that a view the catalogue
// does not register, or a registered view nobody serves, stops the build.
#pragma once

#include "CatalogueTable.h"

#include <istream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quillet::Generator {

enum class ViewShape { Plain, Choices, Values };

struct ViewChoice {
  std::string name;     // UTF-8, the value text of the setting
  std::string caption;  // English source text
  int unitKind = 0;
  std::string description;  // source text of the parent caption, mostly ""
};

struct ViewCreatorRow {
  int line = 0;
  std::string name;
  ViewShape shape = ViewShape::Plain;
  std::string caption;    // plain and choices
  std::string shortName;  // plain
  std::string format;
  int columns = 1;            // choices
  std::string width = "1.0";  // choices, as written (a C++ double literal)
  std::string context;        // resolved: never "="
  std::string list;           // choices and values: list name or @<enumeration id>
};

struct ViewRow {
  int line = 0;
  std::string id;
  int kind = 0;
  std::string creator;  // resolved: never "="
};

// The tables as written, patterns expanded; each reader throws CatalogueError naming the line.
std::vector<ViewRow> ReadViews(std::istream& in);
std::vector<ViewCreatorRow> ReadViewCreators(std::istream& in);
std::map<std::string, std::vector<ViewChoice>> ReadViewChoiceLists(std::istream& in);

// A row with its patterns expanded: {NAME:a,b} defines and expands, {NAME} repeats the value or
// expands a named set. Exposed for the tests.
std::vector<std::vector<std::string>> ExpandPatterns(
    const std::vector<std::string>& cells, const std::map<std::string, std::vector<std::string>>& sets,
    int line, const char* table);

// True when the mask is one the main program's parser reads: "", "VER01:<picture>[;field=value]",
// "VER02:field=value[;...]" or "VER03:maxAbsValue=<integer>".
bool IsValidFormatMask(const std::string& mask);

// What the library compiles: the used creators, one shared range of choices per list, and the
// creator of every catalogue view that the tables serve.
struct ResolvedViews {
  std::vector<ViewCreatorRow> creators;
  std::vector<ViewChoice> choices;
  std::vector<std::pair<std::size_t, std::size_t>> choiceRange;  // per creator: first, count
  std::map<std::pair<std::string, int>, int> creatorOfView;      // (id, kind) -> creator index
  std::vector<std::pair<std::string, std::string>> texts;        // (context, source), first use first
};

// contentViews: the catalogue's (row, kind) that need a creator with texts, in registration order.
ResolvedViews ResolveViews(const std::vector<CatalogueRow>& catalogue,
                           const std::vector<std::pair<std::size_t, int>>& contentViews,
                           const std::vector<ViewRow>& views, const std::vector<ViewCreatorRow>& creators,
                           const std::map<std::string, std::vector<ViewChoice>>& lists);

}  // namespace Quillet::Generator
