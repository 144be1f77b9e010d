/*
 * Writes a position with its coordinate system as one line of text and reads it back. Reading is
 * all or nothing for the coordinates: they become NaN first and take values only once all three
 * numbers have parsed.
 */
#include "ScreenModel/Points/PositionWithSystem.h"

#include <cmath>
#include <vector>

#include <boost/algorithm/string/split.hpp>
#include <boost/lexical_cast.hpp>

#include "ScreenModel/Ids/ObjectIds.h"
#include "Utils/Text/GuidConversion.h"

namespace SCREEN_MODEL {

namespace {

// Both spellings of not-a-number give the same quiet NaN, so a position with unset coordinates
// still reads back, with HasNaN true.
bool ParseNumber(const std::wstring& text, double& out) {
  if (text == L"nan" || text == L"-nan") {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  return boost::conversion::try_lexical_convert(text, out);
}

}  // namespace

bool PositionWithSystem::HasNaN() const { return std::isnan(first) || std::isnan(second) || std::isnan(third); }

std::wstring PositionWithSystemToText(const PositionWithSystem& position) {
  return Ids::BracedText(position.system) + L";" + boost::lexical_cast<std::wstring>(position.first) + L";" +
         boost::lexical_cast<std::wstring>(position.second) + L";" + boost::lexical_cast<std::wstring>(position.third);
}

bool PositionWithSystemFromText(const std::wstring& text, PositionWithSystem& position) {
  position.first = position.second = position.third = std::numeric_limits<double>::quiet_NaN();
  if (text.empty()) return false;
  std::vector<std::wstring> fields;
  boost::algorithm::split(fields, text, [](wchar_t c) { return c == L';'; });
  // Empty fields go before the count: "id;;1;2;3" reads like "id;1;2;3". Fields after the fourth
  // are ignored.
  std::vector<std::wstring> present;
  for (const std::wstring& field : fields)
    if (!field.empty()) present.push_back(field);
  if (present.size() < 4) return false;
  double values[3];
  for (std::size_t i = 0; i < 3; ++i)
    if (!ParseNumber(present[i + 1], values[i])) return false;
  // Reached only after every number parsed, so a failed read keeps the caller's system id.
  position.system = Util::WStringToUuid(present[0]);
  position.first = values[0];
  position.second = values[1];
  position.third = values[2];
  return true;
}

}  // namespace SCREEN_MODEL
