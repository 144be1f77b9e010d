/*
 * Converts one WGS 84 point with a transformation built from a script file. RunCsGroup accepts a
 * single argument shape and hands it to Convert, which checks the numbers, reads the script,
 * builds the system and only then converts. Bad input ends with 2 before anything is built, and a
 * failed build or conversion with 1.
 */
#include "CsGroup.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "MapsGroup.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kCsUsage = "cs convert --script FILE <lat> <lon> <h>";

namespace {

constexpr double kDegree = 0.017453292519943295;

// False for a file that cannot be opened and also for one that holds nothing but line breaks, so
// the caller needs one check for both.
bool ReadScript(const std::string& path, std::wstring& script) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream text;
  text << file.rdbuf();
  script = Util::Utf8ToWide(text.str());
  // sqlite3 and shells end what they print with a line break that is no part of the script.
  while (!script.empty() && (script.back() == L'\n' || script.back() == L'\r')) script.pop_back();
  return !script.empty();
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

int Convert(const Arguments& args, std::ostream& out, std::ostream& err) {
  double wgs[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The finite test is separate because text such as "nan" or "inf" can parse as a number and
    // would otherwise reach the conversion.
    if (!ParseNumber(args[3 + i], wgs[i]) || !std::isfinite(wgs[i])) {
      err << "not a number: " << args[3 + i] << "\n";
      return 2;
    }
  }
  std::wstring script;
  if (!ReadScript(args[2], script)) {
    err << "no script in " << args[2] << "\n";
    return 2;
  }
  CoordinateSystem system;
  // A system whose flag is not 0 is refused as well, even when the creation itself reports
  // success.
  if (!CoordinateSystemsManager::CreateTransformation(script, 0, L"", GUID{}, system) || system.GetFlag() != 0) {
    err << "the script makes no transformation\n";
    return 1;
  }
  double r[3] = {};
  // Forward takes radians, so latitude 45 goes in as about 0.785398; the height is passed on in
  // metres unscaled.
  if (!system.Forward(wgs[0] * kDegree, wgs[1] * kDegree, wgs[2], r[0], r[1], r[2])) {
    err << "the point does not convert\n";
    return 1;
  }
  out << Fixed(r[0], 9) << "\t" << Fixed(r[1], 9) << "\t" << Fixed(r[2], 9) << "\n";
  return 0;
}

}  // namespace

int RunCsGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 6 && args[0] == "convert" && args[1] == "--script") return Convert(args, out, err);
  err << "usage: yq-tool " << kCsUsage << "\n";
  return 2;
}

}  // namespace YqTool
