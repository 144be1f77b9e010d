// LanguageFileCompiler: writes the program's language files from the committed text tables.
//
//   LanguageFileCompiler <settings catalogue> <output folder> <table>...
//
// Every language of the language setting (its items in the settings catalogue) gets
// "<language>.lng": en-US with the tables' English texts, every other language with the same
// entries holding the English text, so a language switch works before any translation exists.
// Groups are the tables' contexts in order of first appearance, entries in table order.

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/algorithm/string/split.hpp>

#include "LanguageFile.pb.h"
#include "Utils/FileSystem/AtomicFile.h"

namespace {

// Compared with the seventh column of the catalogue to find the items that name languages.
constexpr const char* kLanguageSetting = "Stng/Common/Language/Language";

// The members stand in the order of the table's columns, which main relies on when it fills them
// by position.
struct Entry {
  std::string context, source, translation, hint;
};

// Carries a message that already names the file, and the line where there is one; main prints it
// and returns 1.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Returns each data row with its line number, counted from 1 and including skipped lines, so later
// checks can name the place. `exact` demands just `columns` fields; otherwise more are accepted.
std::vector<std::pair<int, std::vector<std::string>>> ReadRows(const std::string& path, std::size_t columns,
                                                               bool exact) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Fault(path + ": cannot be read");
  std::vector<std::pair<int, std::vector<std::string>>> rows;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string> fields;
    // Adjacent tabs are not merged, so empty fields count: a row without translation and hint
    // still needs all three tabs.
    boost::algorithm::split(fields, line, [](char c) { return c == '\t'; });
    if (exact ? fields.size() != columns : fields.size() < columns)
      throw Fault(path + ":" + std::to_string(number) + ": " + std::to_string(columns) + " fields expected");
    rows.emplace_back(number, std::move(fields));
  }
  return rows;
}

// The name becomes a file name in the output folder, so separators and the two dot names are
// refused.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Unsigned, because with a signed char the bytes of UTF-8 letters would be negative and fail the
  // < 0x20 test.
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20) return false;
  return true;
}

std::vector<std::string> Languages(const std::string& catalogue) {
  std::vector<std::string> languages;
  for (const auto& [number, fields] : ReadRows(catalogue, 8, false)) {
    if (fields[1] != "item" || fields[6] != kLanguageSetting) continue;
    if (!IsPlainName(fields[7])) throw Fault(catalogue + ":" + std::to_string(number) + ": not a file name");
    languages.push_back(fields[7]);
  }
  // Without this, a catalogue lacking the setting would end in success with no file written.
  if (languages.empty()) throw Fault(catalogue + ": no language items");
  return languages;
}

// The map finds the group of a context again when its entries are scattered over the tables, while
// the groups in the file keep the order in which they were added.
void Write(const std::string& path, const std::string& language, const std::vector<Entry>& entries, bool english) {
  PbLanguageRoot root;
  root.set_languagename(language);
  std::map<std::string, PbResourceGroup*> groups;
  for (const Entry& e : entries) {
    PbResourceGroup*& group = groups[e.context];
    if (group == nullptr) {
      group = root.add_resourcegroups();
      group->set_name(e.context);
    }
    PbResourceString* text = group->add_resourcestrings();
    text->set_referencetext(e.source);
    // An empty translation stays empty in the English file; the other languages get the source
    // text in its place.
    text->set_translatedtext(english ? e.translation : (e.translation.empty() ? e.source : e.translation));
    text->set_translatedhint(e.hint);
  }
  std::string bytes;
  // The message is serialized completely first, so a failure there leaves the file at `path`
  // untouched.
  if (!root.SerializeToString(&bytes) || !Util::FileSystem::WriteFileAtomically(path, bytes, 0644))
    throw Fault(path + ": cannot be written");
}

}  // namespace

// All tables and the catalogue are read and checked before the first file is written, so a bad row
// produces no output. A write that fails later leaves the languages already written in place.
// Returns 2 for wrong usage and 1 for a fault.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: LanguageFileCompiler <settings catalogue> <output folder> <table>...\n";
    return 2;
  }
  try {
    std::vector<Entry> entries;
    std::set<std::pair<std::string, std::string>> seen;
    for (int i = 3; i < argc; ++i) {
      for (const auto& [number, fields] : ReadRows(argv[i], 4, true)) {
        // The key is context plus source over all tables together: the same text may appear in two
        // contexts, but not twice in one, even from different tables.
        if (!seen.insert({fields[0], fields[1]}).second)
          throw Fault(std::string(argv[i]) + ":" + std::to_string(number) + ": '" + fields[1] + "' in '" + fields[0] +
                      "' twice");
        entries.push_back({fields[0], fields[1], fields[2], fields[3]});
      }
    }
    for (const std::string& language : Languages(argv[1]))
      Write(std::string(argv[2]) + "/" + language + ".lng", language, entries, language == "en-US");
    // Frees protobuf's global data, so no message may be used after it; those built in Write are
    // gone by then.
    google::protobuf::ShutdownProtobufLibrary();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "LanguageFileCompiler: " << error.what() << "\n";
    return 1;
  }
}
