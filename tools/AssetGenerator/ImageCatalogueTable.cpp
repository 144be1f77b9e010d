/*
 * Loads the image catalogue and refuses it unless its ids, paths, names and order all follow the
 * rules. ReadCatalogue parses the rows and hands them to CheckCatalogue, which tests them one by
 * one and then compares the table's order with the one WalkOrder gets from a folder tree. In a
 * catalogue that passes, the entry at index i has id i + 1.
 */
#include "ImageCatalogueTable.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>

#include "SafePath.h"
#include "TsvTable.h"

namespace AssetGen {

std::string CatalogueEntry::RelativePath() const { return folder + "/" + file; }

// Cuts the last four characters whatever they are, so it relies on a file name that ends in
// ".png", as CheckCatalogue demands.
std::string CatalogueEntry::Key() const { return folder + "/" + file.substr(0, file.size() - 4); }

// Names that differ only in case count as equal. Comparing in upper case puts "_" after the
// letters, so "a_b" sorts after "ab"; lower case would turn that round.
bool UpperCaseLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
  });
}

std::string StyleNameOf(const std::string& folder, const std::string& file) {
  std::string path = folder + "/" + file.substr(0, file.size() >= 4 ? file.size() - 4 : 0);
  std::string name = "IMG_";
  // Folder "map/tools" with file "zoom-in 2.png" gives "IMG_MAP_TOOLS_ZOOMIN2". Since characters
  // are dropped, different paths can give the same name, which is why CheckCatalogue also looks
  // for repeated names.
  for (unsigned char c : path) {
    if (c == '/') {
      name += '_';
    } else if (std::isalnum(c) || c == '_') {
      name += static_cast<char>(std::toupper(c));
    }
  }
  return name;
}

namespace {

struct Folder {
  std::vector<std::size_t> files;         // entry indices
  // The pointers do not own the folders; the store in WalkOrder does.
  std::map<std::string, Folder*> children;  // by name; ordered below
};

void Walk(const Folder& folder, const std::vector<CatalogueEntry>& entries, std::vector<std::size_t>& out) {
  std::vector<std::size_t> files = folder.files;
  // A stable sort keeps files whose names differ only in case in table order.
  std::stable_sort(files.begin(), files.end(),
                   [&](std::size_t a, std::size_t b) { return UpperCaseLess(entries[a].file, entries[b].file); });
  out.insert(out.end(), files.begin(), files.end());
  // The map orders names by case, with "Zoom" before "area", so the children are sorted again to
  // put "area" first.
  std::vector<std::pair<std::string, const Folder*>> children(folder.children.begin(), folder.children.end());
  std::stable_sort(children.begin(), children.end(),
                   [](const auto& a, const auto& b) { return UpperCaseLess(a.first, b.first); });
  for (const auto& child : children) Walk(*child.second, entries, out);
}

}  // namespace

std::vector<std::size_t> WalkOrder(const std::vector<CatalogueEntry>& entries) {
  // Folders are held by pointer so that their addresses stay valid while the vector grows.
  std::vector<std::unique_ptr<Folder>> store;
  store.push_back(std::make_unique<Folder>());
  Folder* root = store.front().get();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Folder* folder = root;
    std::size_t start = 0;
    const std::string& path = entries[i].folder;
    // For "a/b" start goes 0, 2, 4 and stops beyond the length 3. With "<=" an empty path still
    // makes one pass, giving a child with an empty name.
    while (start <= path.size()) {
      std::size_t end = path.find('/', start);
      if (end == std::string::npos) end = path.size();
      std::string part = path.substr(start, end - start);
      auto& child = folder->children[part];
      if (!child) {
        store.push_back(std::make_unique<Folder>());
        child = store.back().get();
      }
      folder = child;
      start = end + 1;
    }
    folder->files.push_back(i);
  }
  std::vector<std::size_t> order;
  Walk(*root, entries, order);
  return order;
}

void CheckCatalogue(const std::vector<CatalogueEntry>& entries, const std::string& path) {
  std::set<std::string> names;
  std::set<std::string> paths;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CatalogueEntry& e = entries[i];
    // One comparison catches gaps, repeats and a wrong first id alike.
    if (e.id != static_cast<int>(i) + 1) {
      ThrowRowError(path, e.line, "id " + std::to_string(e.id) + " where " + std::to_string(i + 1) +
                                      " follows (ids run from 1 without a gap)");
    }
    if (!IsSafeRelativePath(e.folder) || !IsSafeName(e.file)) {
      ThrowRowError(path, e.line, "'" + e.RelativePath() + "' is not a plain relative path");
    }
    // The length test refuses a file called just ".png", whose key would have no name. The ending
    // must be in lower case.
    if (e.file.size() <= 4 || e.file.compare(e.file.size() - 4, 4, ".png") != 0) {
      ThrowRowError(path, e.line, "'" + e.file + "' is not a .png file");
    }
    if (!paths.insert(e.RelativePath()).second) ThrowRowError(path, e.line, "'" + e.RelativePath() + "' twice");
    // Pictures without a style name skip both name checks, so "-" may occur any number of times.
    if (e.name == kNoStyleName) continue;
    if (e.name != StyleNameOf(e.folder, e.file)) {
      ThrowRowError(path, e.line, "name '" + e.name + "' where the naming rule gives '" +
                                      StyleNameOf(e.folder, e.file) + "'");
    }
    if (!names.insert(e.name).second) ThrowRowError(path, e.line, "name '" + e.name + "' twice");
  }
  // The order holds each index once, so the table is in walk order exactly when order[i] == i
  // throughout. At the first difference, order[i] is the entry that belongs in this place.
  const std::vector<std::size_t> order = WalkOrder(entries);
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] != i) {
      const CatalogueEntry& e = entries[i];
      ThrowRowError(path, e.line, "'" + e.RelativePath() + "' is out of the folder walk's order ('" +
                                      entries[order[i]].RelativePath() + "' comes here)");
    }
  }
}

std::vector<CatalogueEntry> ReadCatalogue(const std::string& path) {
  std::vector<CatalogueEntry> entries;
  for (const TsvRow& row : ReadTsv(path, 4)) {
    CatalogueEntry e;
    e.line = row.line;
    try {
      std::size_t used = 0;
      e.id = std::stoi(row.fields[0], &used);
      // stoi reads "12a" as 12 with 2 characters used; the throw sends such an id to the same
      // handler as one with no number at all.
      if (used != row.fields[0].size()) throw std::invalid_argument("id");
    } catch (const std::exception&) {
      ThrowRowError(path, row.line, "id '" + row.fields[0] + "' is not a number");
    }
    e.folder = row.fields[1];
    e.file = row.fields[2];
    e.name = row.fields[3];
    entries.push_back(std::move(e));
  }
  CheckCatalogue(entries, path);
  return entries;
}

}  // namespace AssetGen
