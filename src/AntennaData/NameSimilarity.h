#pragma once
// How alike two antenna names are, ignoring what people write differently: letter case, blanks,
// tabs, hyphens, underscores and the radome word "NONE". Texts are compared by wide character
// units.

#include <string>

namespace AntennaDb {

// 0 to 1: (longer cleaned length - edit distance) / longer cleaned length; two names that are
// empty after cleaning score 0.
double NameSimilarity(const std::wstring& a, const std::wstring& b);
// The cleaning step on its own: upper case, then "NONE", " ", "\t", "-", "_" removed in turn.
std::wstring CleanAntennaName(const std::wstring& name);

}  // namespace AntennaDb

// Least number of single-unit insertions, deletions and substitutions that turn a into b.
unsigned LevenshteinDistance(const std::wstring& a, const std::wstring& b);
