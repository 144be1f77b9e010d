#include "Utils/Ini/IniFile.h"

#include "Utils/FileSystem/AtomicFile.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace Util {
namespace {

// A code point as the UTF-16 units it is written with: (unit, second unit or 0).
struct Units {
  std::uint32_t first;
  std::uint32_t second;
};

Units ToUnits(wchar_t c) {
  const auto v = static_cast<std::uint32_t>(c);
  if (v < 0x10000) return {v, 0};
  const std::uint32_t offset = v - 0x10000;
  return {0xD800 + (offset >> 10), 0xDC00 + (offset & 0x3FF)};
}

// A line break would split the entry when saved; a NUL would cut it short.
bool HasLineBreak(const std::wstring& text) {
  return text.find_first_of(std::wstring(L"\r\n\0", 3)) != std::wstring::npos;
}

// The conversion stops at a NUL; the line keeps its NULs (and what follows them) so that the
// reading sees them and refuses the entry rather than store it cut short. False for a line that
// is not UTF-8: it has no text that a save could write back.
bool LineToWide(const std::string& line, std::wstring& wide) {
  wide.clear();
  std::size_t start = 0;
  for (std::size_t nul = line.find('\0');; nul = line.find('\0', start)) {
    const std::string part = line.substr(start, nul == std::string::npos ? std::string::npos : nul - start);
    const std::wstring converted = Utf8ToWide(part);
    if (converted.empty() && !part.empty()) return false;
    wide += converted;
    if (nul == std::string::npos) return true;
    wide += L'\0';
    start = nul + 1;
  }
}

bool LooksLikeHeader(const std::string& line) {
  return !line.empty() && line.front() == '[' && line.find(']') != std::string::npos;
}

}  // namespace

bool IniFile::CodeUnitLess::operator()(const std::wstring& a, const std::wstring& b) const {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    const Units ua = ToUnits(a[i]);
    const Units ub = ToUnits(b[i]);
    if (ua.first != ub.first) return ua.first < ub.first;
    // Same first unit: a lone surrogate (second 0) is the shorter sequence.
    return ua.second < ub.second;
  }
  return a.size() < b.size();
}

bool IniFile::Load(const std::wstring& path) {
  Clear();
  std::ifstream in(ToHostPathUtf8(path), std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::wstring wide;
    if (LineToWide(line, wide)) {
      ReadLine(wide);
    } else if (LooksLikeHeader(line)) {
      // The entries of a section whose name cannot be read belong to no section that could be
      // saved: they are skipped with it.
      skipSection_ = true;
    }
  }
  return true;
}

void IniFile::ReadLine(const std::wstring& line) {
  const auto close = line.find_last_of(L']');
  if (!line.empty() && line.front() == L'[' && close != std::wstring::npos) {
    const std::wstring name = line.substr(1, close - 1);
    skipSection_ = HasLineBreak(name);
    if (skipSection_) return;
    currentSection_ = name;
    Section& section = sections_[currentSection_];
    section.name = currentSection_;
    section.values.clear();
    // A header line is never also an entry: saved, the entry would be written as a key line
    // that reads as a header again, and the setting would be lost.
    return;
  }
  const auto equals = line.find(L'=');
  if (equals == std::wstring::npos || skipSection_) return;
  const std::wstring key = line.substr(0, equals);
  const std::wstring value = line.substr(equals + 1);
  // Load accepts exactly what SetValue stores, so whatever it reads, Save writes back as it was.
  if (!IsStorable(currentSection_, key, value)) return;
  Section& section = sections_[currentSection_];
  section.name = currentSection_;
  section.values[key] = value;
}

std::string IniFile::ToText() const {
  std::string text;
  for (const auto& entry : sections_) {
    text += '[';
    text += WideToUtf8(entry.first);
    text += "]\n";
    for (const auto& value : entry.second.values) {
      text += WideToUtf8(value.first);
      text += '=';
      text += WideToUtf8(value.second);
      text += '\n';
    }
    text += '\n';
  }
  return text;
}

bool IniFile::Save(const std::wstring& path, unsigned mode) const {
  return FileSystem::WriteFileAtomically(ToHostPathUtf8(path), ToText(), mode);
}

std::wstring IniFile::GetValue(const std::wstring& section, const std::wstring& key,
                               const std::wstring& defaultValue) const {
  const auto found = sections_.find(section);
  if (found == sections_.end()) return defaultValue;
  const auto value = found->second.values.find(key);
  return value == found->second.values.end() ? defaultValue : value->second;
}

bool IniFile::IsStorable(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  if (key.find(L'=') != std::wstring::npos) return false;
  const bool readsAsHeader = !key.empty() && key.front() == L'[' &&
                             (key.find(L']') != std::wstring::npos || value.find(L']') != std::wstring::npos);
  return !readsAsHeader;
}

bool IniFile::SetValue(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
  if (!IsStorable(section, key, value)) return false;
  Section& target = sections_[section];
  target.name = section;
  target.values[key] = value;
  return true;
}

void IniFile::Clear() {
  sections_.clear();
  currentSection_.clear();
  skipSection_ = false;
}

void IniFile::ClearSection(const std::wstring& section) {
  const auto found = sections_.find(section);
  if (found != sections_.end()) found->second.values.clear();
}

bool IniFile::CopySectionTo(const std::wstring& sourceSection, const std::wstring& targetSection,
                            IniFile& target) const {
  const auto found = sections_.find(sourceSection);
  if (found == sections_.end()) return false;
  // Copied first, so that copying a section onto itself in the same file is safe.
  const Values values = found->second.values;
  for (const auto& value : values) target.SetValue(targetSection, value.first, value.second);
  return true;
}

bool IniFile::CopySectionFrom(const std::wstring& sourceSection, const std::wstring& targetSection,
                              const IniFile& source) {
  ClearSection(targetSection);
  return source.CopySectionTo(sourceSection, targetSection, *this);
}

void IniFile::GetKeys(const std::wstring& section, std::vector<std::wstring>& keys) const {
  const auto found = sections_.find(section);
  if (found == sections_.end()) return;
  for (const auto& value : found->second.values) keys.push_back(value.first);
}

void IniFile::GetSections(std::vector<std::wstring>& sections) const {
  for (const auto& section : sections_) sections.push_back(section.first);
}

bool IniFile::RemoveKey(const std::wstring& section, const std::wstring& key) {
  const auto found = sections_.find(section);
  return found != sections_.end() && found->second.values.erase(key) > 0;
}

}  // namespace Util
