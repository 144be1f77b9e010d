#include "KeyboardCore/layouts/KeyLayoutTable.h"

#include <boost/algorithm/string.hpp>

#include <cwctype>
#include <sstream>

#include "Utils/Text/TextConversion.h"

namespace KP4Keyboard {

extern const char* const kKeyLayoutsText;  // generated from KeyLayouts.txt

namespace {

[[noreturn]] void Fail(int line, const std::string& why) {
  throw std::runtime_error("key layouts line " + std::to_string(line) + ": " + why);
}

// Reads a quoted text at pos (\" and \\ escaped); pos ends after the closing quote.
std::wstring Quoted(const std::wstring& text, std::size_t& pos, int line) {
  if (pos >= text.size() || text[pos] != L'"') Fail(line, "a key id in double quotes expected");
  std::wstring value;
  for (++pos; pos < text.size(); ++pos) {
    if (text[pos] == L'\\' && pos + 1 < text.size()) {
      value += text[++pos];
    } else if (text[pos] == L'"') {
      ++pos;
      return value;
    } else {
      value += text[pos];
    }
  }
  Fail(line, "unterminated key id");
}

float Number(const std::wstring& word, int line) {
  try {
    std::size_t used = 0;
    const float value = std::stof(word, &used);
    if (used != word.size()) Fail(line, "bad number");
    return value;
  } catch (const std::logic_error&) {
    Fail(line, "bad number");
  }
}

void Option(std::wstring option, KeyEntry& key, int line) {
  boost::algorithm::trim(option);
  std::vector<std::wstring> words;
  boost::algorithm::split(words, option, boost::is_any_of(L" "), boost::token_compress_on);
  const std::wstring& first = words[0];
  if (first == L"image") {
    key.image = true;
    if (words.size() > 1) key.imageId = int(Number(words[1], line));
  } else if (first == L"black") {
    key.colour = kBlackKey;
  } else if (first == L"colour" && words.size() == 2) {
    std::vector<std::wstring> parts;
    boost::algorithm::split(parts, words[1], boost::is_any_of(L","));
    if (parts.size() != 4) Fail(line, "colour needs four numbers");
    for (std::size_t i = 0; i < 4; ++i) key.colour[i] = std::uint8_t(Number(parts[i], line));
  } else if (first == L"label") {
    std::size_t pos = option.find(L'"');
    if (pos == std::wstring::npos) Fail(line, "label needs a quoted text");
    key.hasLabel = true;
    key.label = Quoted(option, pos, line);
  } else if (first == L"width" && words.size() == 2) {
    key.width = Number(words[1], line);
  } else if (first == L"height" && words.size() == 2) {
    key.height = Number(words[1], line);
  } else if (first == L"space" && words.size() == 3 && words[1] == L"before") {
    key.spaceBefore = Number(words[2], line);
  } else if (first == L"space" && words.size() == 3 && words[1] == L"after") {
    key.spaceAfter = Number(words[2], line);
  } else if (first == L"switch" && words.size() >= 4 && words[1] == L"to" && words[3] == L"selecting") {
    key.keySwitch.targetLayout = int(Number(words[2], line));
    std::size_t pos = option.find(L'"');
    if (pos == std::wstring::npos) Fail(line, "switch needs a counterpart key id");
    key.keySwitch.counterpartKeyId = Quoted(option, pos, line);
  } else if (first == L"language" && words.size() == 2) {
    key.keySwitch.language = int(Number(words[1], line));
  } else {
    Fail(line, "unknown option " + Util::WideToUtf8(option));
  }
}

// Splits the options at a comma and blank outside quotes (a colour's numbers are joined by commas
// alone).
std::vector<std::wstring> Options(const std::wstring& text) {
  std::vector<std::wstring> options(1);
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\\' && quoted && i + 1 < text.size()) {
      options.back() += c;
      options.back() += text[++i];
      continue;
    }
    if (c == L'"') quoted = !quoted;
    if (c == L',' && !quoted && i + 1 < text.size() && text[i + 1] == L' ') {
      options.emplace_back();
    } else {
      options.back() += c;
    }
  }
  return options;
}

std::vector<KeyEntry> Row(const std::wstring& text, int line) {
  std::vector<KeyEntry> keys;
  std::size_t pos = 0;
  while (true) {
    while (pos < text.size() && text[pos] == L' ') ++pos;
    if (pos >= text.size()) break;
    KeyEntry key;
    key.keyId = Quoted(text, pos, line);
    while (pos < text.size() && text[pos] == L' ') ++pos;
    if (pos < text.size() && text[pos] == L'(') {
      int depth = 0;
      std::size_t end = pos;
      bool quoted = false;
      for (; end < text.size(); ++end) {
        if (text[end] == L'\\' && quoted) {
          ++end;
          continue;
        }
        if (text[end] == L'"') quoted = !quoted;
        if (quoted) continue;
        if (text[end] == L'(') ++depth;
        if (text[end] == L')' && --depth == 0) break;
      }
      if (end >= text.size()) Fail(line, "unclosed parenthesis");
      for (const std::wstring& option : Options(text.substr(pos + 1, end - pos - 1))) Option(option, key, line);
      pos = end + 1;
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

int LayoutNumber(const std::wstring& word, int line) {
  if (word == L"page") return kLanguagePage;
  if (word == L"calculator") return kCalculatorKeys;
  return int(Number(word, line));
}

}  // namespace

LayoutTable ParseLayoutTable(const std::wstring& text) {
  LayoutTable table;
  LayoutEntry* current = nullptr;
  std::wistringstream lines(text);
  std::wstring raw;
  int line = 0;
  while (std::getline(lines, raw)) {
    ++line;
    if (raw.empty() || raw[0] == L'#') continue;
    std::vector<std::wstring> words;
    boost::algorithm::split(words, raw, boost::is_any_of(L" \t"), boost::token_compress_on);
    if (words[0] == L"layout") {
      if (words.size() != 3) Fail(line, "layout <id> <language> expected");
      const auto key = std::make_pair(LayoutNumber(words[1], line), int(Number(words[2], line)));
      if (table.count(key)) Fail(line, "layout given twice");
      current = &table[key];
      current->rows.resize(4);
      continue;
    }
    if (!current) Fail(line, "rows before the first layout");
    if (words[0] == L"top" && words.size() == 2) {
      current->topRowsOf = int(Number(words[1], line));
    } else if (words[0] == L"national-symbols" && words.size() == 2) {
      current->nationalSymbolsOf = int(Number(words[1], line));
    } else {
      const std::size_t tab = raw.find(L'\t');
      if (tab == std::wstring::npos) Fail(line, "row number and tab expected");
      const int row = int(Number(raw.substr(0, tab), line));
      if (row < 0 || row > 3) Fail(line, "rows are 0 to 3");
      current->rows[std::size_t(row)] = Row(raw.substr(tab + 1), line);
    }
  }
  return table;
}

const LayoutTable& GetLayoutTable() {
  static const LayoutTable table = ParseLayoutTable(Util::Utf8ToWide(kKeyLayoutsText));
  return table;
}

namespace {

const LayoutEntry* Find(int layoutId, int language) {
  const LayoutTable& table = GetLayoutTable();
  const auto found = table.find({layoutId, language});
  return found == table.end() ? nullptr : &found->second;
}

std::unique_ptr<CKP4SimpleKeyDescription> Make(const KeyEntry& key) {
  std::unique_ptr<CKP4SimpleKeyDescription> made;
  if (key.image) {
    const int image = key.imageId >= 0 ? key.imageId : AutomaticImage(key.keyId);
    made.reset(new CKP4ImageKeyDescription(image, key.keyId, key.colour, key.width, key.height, key.spaceAfter,
                                           key.spaceBefore));
  } else {
    made.reset(new CKP4LabelKeyDescription(key.hasLabel ? key.label : AutomaticLabel(key.keyId), key.keyId,
                                           key.colour, key.width, key.height, key.spaceAfter, key.spaceBefore));
  }
  made->keySwitch = key.keySwitch;
  return made;
}

void AppendRow(CKP4KeySet& set, std::size_t row, const std::vector<KeyEntry>& keys) {
  for (const KeyEntry& key : keys) {
    // The row owns a key only once it holds it: should the row fail to grow, the key is freed.
    std::unique_ptr<CKP4SimpleKeyDescription> made = Make(key);
    set.rows[row].push_back(made.get());
    made.release();
  }
}

// Pages 7 and 8 as national 12 and 13: the page key and "ABC" stay in the language, and
// "changeLanguage" goes back to the language-independent page.
std::vector<KeyEntry> NationalRow(std::vector<KeyEntry> keys, int layoutId, int language) {
  for (KeyEntry& key : keys) {
    if (key.keyId == L"changeLanguage") {
      key.keySwitch = {layoutId == kLayoutNationalSymbols ? kLayoutSymbols : kLayoutMoreSymbols, L"changeLanguage",
                       kNoLanguage};
    } else if (key.keyId == L"switchToLetters") {
      key.keySwitch = {kLayoutNationalLower, L"switchToNumpad", language};
    } else if (key.keySwitch.targetLayout == kLayoutSymbols || key.keySwitch.targetLayout == kLayoutMoreSymbols) {
      key.keySwitch.targetLayout += kLayoutNationalSymbols - kLayoutSymbols;
      key.keySwitch.language = language;
    }
  }
  return keys;
}

}  // namespace

KeySetPtr BuildTopRowsFromTable(int page) {
  const LayoutEntry* entry = Find(page, kNoLanguage);
  if (!entry) return KeySetPtr();
  KeySetPtr set;
  ResetKeySet(set);
  set->rows.resize(4);
  AppendRow(*set, 0, entry->rows[0]);
  AppendRow(*set, 1, entry->rows[1]);
  return set;
}

KeySetPtr BuildFromTable(int layoutId, int language) {
  const LayoutEntry* entry = Find(layoutId, language);
  if (!entry) return KeySetPtr();
  if (entry->nationalSymbolsOf >= 0) {
    const int page = layoutId - (kLayoutNationalSymbols - kLayoutSymbols);
    const LayoutEntry* pageEntry = Find(page, kNoLanguage);
    KeySetPtr set = BuildTopRowsFromTable(page);
    if (!set || !pageEntry) return KeySetPtr();
    for (std::size_t row = 2; row < 4; ++row)
      AppendRow(*set, row, NationalRow(pageEntry->rows[row], layoutId, entry->nationalSymbolsOf));
    return set;
  }
  KeySetPtr set;
  if (entry->topRowsOf) {
    set = BuildTopRowsFromTable(entry->topRowsOf);
    if (!set) return KeySetPtr();
  } else {
    ResetKeySet(set);
    set->rows.resize(4);
  }
  for (std::size_t row = 0; row < 4; ++row) AppendRow(*set, row, entry->rows[row]);
  return set;
}

}  // namespace KP4Keyboard
