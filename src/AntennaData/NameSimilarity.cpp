/*
 * Scores two names by cleaning both, counting the edits between them and relating that count to
 * the longer cleaned name. Running out of memory yields a score of 0 instead of an exception.
 */
#include "AntennaData/NameSimilarity.h"

#include <algorithm>
#include <cwctype>
#include <limits>
#include <new>
#include <vector>

namespace AntennaDb {
namespace {

void RemoveAll(std::wstring& text, const std::wstring& part) {
  // The search resumes where the part was cut out, as the following text has moved there.
  std::size_t at = 0;
  while ((at = text.find(part, at)) != std::wstring::npos) text.erase(at, part.size());
}

}  // namespace

std::wstring CleanAntennaName(const std::wstring& name) {
  std::wstring text = name;
  for (wchar_t& unit : text) unit = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(unit)));
  // The word goes before the separators: "ab-12 none" becomes "AB12", while "NO-NE" ends as "NONE"
  // and stays.
  for (const wchar_t* part : {L"NONE", L" ", L"\t", L"-", L"_"}) RemoveAll(text, part);
  return text;
}

double NameSimilarity(const std::wstring& a, const std::wstring& b) {
  try {
    const std::wstring first = CleanAntennaName(a), second = CleanAntennaName(b);
    const std::size_t longest = std::max(first.size(), second.size());
    // Also keeps the division below from dividing by zero.
    if (longest == 0) return 0.0;
    const unsigned distance = LevenshteinDistance(first, second);
    // "ABC12" against "ABC13" is one edit in five units: (5 - 1) / 5 = 0.8.
    const double score =
        (static_cast<double>(longest) - static_cast<double>(distance)) / static_cast<double>(longest);
    if (score > 1.0) return 1.0;
    return score >= 0.0 ? score : 0.0;
  } catch (const std::bad_alloc&) {
    return 0.0;
  }
}

}  // namespace AntennaDb

unsigned LevenshteinDistance(const std::wstring& a, const std::wstring& b) {
  // Common prefix and suffix cost nothing.
  std::size_t begin = 0;
  while (begin < a.size() && begin < b.size() && a[begin] == b[begin]) ++begin;
  // Stopping at begin keeps prefix and suffix from overlapping: "AA" against "AAA" leaves nothing
  // and one unit.
  std::size_t endA = a.size(), endB = b.size();
  while (endA > begin && endB > begin && a[endA - 1] == b[endB - 1]) --endA, --endB;
  const std::wstring* shorter = &a;
  const std::wstring* longer = &b;
  std::size_t shortBegin = begin, shortEnd = endA, longEnd = endB;
  if (endA - begin > endB - begin) {
    std::swap(shorter, longer);
    std::swap(shortEnd, longEnd);
  }
  const std::size_t n = shortEnd - shortBegin, m = longEnd - begin;
  if (n == 0) return static_cast<unsigned>(m);
  // The single unit is either kept among the m units (m - 1 insertions) or substituted for one of
  // them (m edits).
  if (n == 1) {
    const wchar_t unit = (*shorter)[shortBegin];
    const bool present = std::find(longer->begin() + static_cast<std::ptrdiff_t>(begin),
                                   longer->begin() + static_cast<std::ptrdiff_t>(longEnd),
                                   unit) != longer->begin() + static_cast<std::ptrdiff_t>(longEnd);
    return static_cast<unsigned>(present ? m - 1 : m);
  }
  std::vector<unsigned> row;
  try {
    row.resize(m + 1);
  } catch (const std::bad_alloc&) {
    // As a distance this exceeds the length of usual names, so NameSimilarity's score turns
    // negative and is raised to 0.
    return std::numeric_limits<unsigned>::max();
  }
  for (std::size_t j = 0; j <= m; ++j) row[j] = static_cast<unsigned>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    // One row serves the whole table: diagonal holds the previous row's value at j - 1, which
    // row[j - 1] has already lost.
    unsigned diagonal = row[0];
    row[0] = static_cast<unsigned>(i);
    const wchar_t unit = (*shorter)[shortBegin + i - 1];
    for (std::size_t j = 1; j <= m; ++j) {
      const unsigned above = row[j];
      const unsigned substitution = diagonal + ((*longer)[begin + j - 1] == unit ? 0u : 1u);
      row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
      diagonal = above;
    }
  }
  return row[m];
}
