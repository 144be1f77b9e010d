#include "ViewSourceWriter.h"

#include "CatalogueSourceWriter.h"

#include <boost/algorithm/string/replace.hpp>

namespace Quillet::Generator {
namespace {

void WriteBanner(std::ostream& out) {
  out << "// Generated from catalogue/Views.tsv, ViewCreators.tsv and ViewItemLists.tsv by\n"
         "// QuilletCatalogueGenerator. Do not edit: change the tables, and the build writes this again.\n";
}

std::string Wide(const std::string& utf8) { return "L\"" + WideLiteralBody(utf8) + "\""; }

const char* ShapeName(ViewShape shape) {
  switch (shape) {
    case ViewShape::Plain:
      return "ViewShape::Plain";
    case ViewShape::Choices:
      return "ViewShape::Choices";
    case ViewShape::Values:
      return "ViewShape::Values";
  }
  return "ViewShape::Plain";
}

std::string Escaped(const std::string& text) {
  std::string out = boost::algorithm::replace_all_copy(text, "\\", "\\\\");
  boost::algorithm::replace_all(out, "\n", "\\n");
  boost::algorithm::replace_all(out, "\t", "\\t");
  return out;
}

}  // namespace

void WriteViewHeader(const ResolvedViews& views, std::ostream& out) {
  WriteBanner(out);
  out << "#pragma once\n\n#include <cstddef>\n\nnamespace Quillet::Views {\n\n";
  out << "inline constexpr std::size_t kViewCreatorCount = " << views.creators.size() << ";\n";
  out << "inline constexpr std::size_t kViewChoiceCount = " << views.choices.size() << ";\n";
  out << "\n}  // namespace Quillet::Views\n";
}

void WriteViewSource(const ResolvedViews& views, std::ostream& out) {
  WriteBanner(out);
  out << "#include \"ViewData.h\"\n\nnamespace Quillet::Views {\n\n";
  out << "const ViewChoiceSpec kViewChoices[kViewChoiceCount] = {\n";
  for (const ViewChoice& choice : views.choices)
    out << "    {" << Wide(choice.name) << ", " << choice.unitKind << ", " << Wide(choice.caption) << ", "
        << Wide(choice.description) << "},\n";
  out << "};\n\n";
  out << "const ViewCreatorSpec kViewCreators[kViewCreatorCount] = {\n";
  for (std::size_t c = 0; c < views.creators.size(); ++c) {
    const ViewCreatorRow& creator = views.creators[c];
    out << "    {" << ShapeName(creator.shape) << ", " << Wide(creator.caption) << ", "
        << Wide(creator.shortName) << ", " << Wide(creator.format) << ", " << creator.columns << ", "
        << creator.width << ", " << Wide(creator.context) << ", " << views.choiceRange[c].first << ", "
        << views.choiceRange[c].second << "},  // " << creator.name << "\n";
  }
  out << "};\n\n}  // namespace Quillet::Views\n";
}

void WriteViewTexts(const ResolvedViews& views, std::ostream& out) {
  out << "# Every (translation context, source text) that the setting views translate.\n"
         "#context\tsource\n";
  for (const auto& [context, source] : views.texts)
    out << Escaped(context) << '\t' << Escaped(source) << '\n';
}

}  // namespace Quillet::Generator
