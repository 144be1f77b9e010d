// Build-time tool: reads the catalogue and view tables and writes the C++ data that the library
// compiles, with the list of texts that the views translate.
//   QuilletCatalogueGenerator <Catalogue.tsv> <Views.tsv> <ViewCreators.tsv> <ViewItemLists.tsv>
//       <CatalogueCounts.h> <CatalogueEntries.cpp> <ViewCounts.h> <ViewEntries.cpp> <ViewTexts.tsv>
#include "CatalogueSourceWriter.h"
#include "CatalogueTable.h"
#include "ViewSourceWriter.h"
#include "ViewTables.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::ifstream Open(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  return in;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Quillet::Generator;
  if (argc != 10) {
    std::cerr << "usage: " << argv[0]
              << " <Catalogue.tsv> <Views.tsv> <ViewCreators.tsv> <ViewItemLists.tsv>"
                 " <counts header> <data source> <view counts header> <view source> <view texts>\n";
    return 2;
  }
  try {
    auto catalogueIn = Open(argv[1]);
    const auto rows = ReadCatalogue(catalogueIn);
    auto viewsIn = Open(argv[2]);
    auto creatorsIn = Open(argv[3]);
    auto listsIn = Open(argv[4]);
    const ResolvedViews views = ResolveViews(rows, ContentViews(rows), ReadViews(viewsIn),
                                             ReadViewCreators(creatorsIn), ReadViewChoiceLists(listsIn));
    std::ostringstream header, source, viewHeader, viewSource, texts;
    WriteCatalogueHeader(rows, header, views.creatorOfView);
    WriteCatalogueSource(rows, source, views.creatorOfView);
    WriteViewHeader(views, viewHeader);
    WriteViewSource(views, viewSource);
    WriteViewTexts(views, texts);
    WriteFile(argv[5], header.str());
    WriteFile(argv[6], source.str());
    WriteFile(argv[7], viewHeader.str());
    WriteFile(argv[8], viewSource.str());
    WriteFile(argv[9], texts.str());
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
