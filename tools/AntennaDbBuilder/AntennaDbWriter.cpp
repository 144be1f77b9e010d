/*
 * Builds the antenna database in one run: it opens the file, executes the schema, then inserts the
 * lookup rows, the antennas with their calibrations, the aliases and the version rows inside one
 * transaction. The inserts are assembled as SQL text and go through a single Writer, which keeps
 * the database's message when a statement fails. Steps are chained with &&, so the first failure
 * stops the later statements and its message reaches the caller. Aliases are only collected while
 * antennas are written, because the owner of a name is settled once all candidates are known.
 */
#include "AntennaDbWriter.h"

#include <cctype>
#include <cstdio>
#include <iomanip>
#include <locale>
#include <set>
#include <sstream>
#include <vector>

#include "AntennaSchemaSql.h"
#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/Query.h"
#include "Utils/Text/TextConversion.h"

namespace AntennaDbBuilder {
namespace {

// Keys of the calibration type and frequency rows, repeated in the calibration rows that refer to
// them.
constexpr int kAbsolute = 1, kRelative = 2;
constexpr int kL1 = 1, kL2 = 2, kL5 = 3;

std::wstring Wide(const std::string& text) { return Util::Utf8ToWide(text); }

// Elevation 90 down to 0 is zenith 0 up to 90: the file's order is already the zenith order.
std::wstring VariationText(const std::array<double, 19>& values) {
  std::wostringstream out;
  // A locale with a decimal comma would turn 1.5 into two entries, since the comma also separates
  // the values.
  out.imbue(std::locale::classic());
  out << std::fixed << std::setprecision(1);
  for (std::size_t k = 0; k < values.size(); ++k) out << (k ? L"," : L"") << values[k];
  return out.str();
}

// "YY/MM/DD" -> "YYYY-MM-DD" (years from 80 are 19xx); anything else stays as it is.
std::wstring DateText(const std::string& date) {
  int year = 0, month = 0, day = 0;
  char a = 0, b = 0;
  std::istringstream in(date);
  // Only eight characters with two equal separators are converted: "97-05-12" becomes 1997-05-12
  // and "05/11/13" becomes 2005-11-13, while "5/11/13" passes through unchanged.
  if (date.size() != 8 || !(in >> year >> a >> month >> b >> day) || a != b || (a != '/' && a != '-'))
    return Wide(date);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year < 80 ? 2000 + year : 1900 + year, month, day);
  return Wide(text);
}

// Values are written into the statements as literals: texts between apostrophes after EscapeSql,
// numbers in the C locale (reals with every digit they hold).
std::wstring Text(const std::wstring& value) { return L"'" + Database::EscapeSql(value) + L"'"; }

std::wstring Number(int value) { return std::to_wstring(value); }

std::wstring Number(double value) {
  std::wostringstream out;
  out.imbue(std::locale::classic());
  // Seventeen significant digits let a double be read back exactly, at the price of texts such as
  // 0.10000000000000001 for 0.1.
  out << std::setprecision(17) << value;
  return out.str();
}

class Writer {
 public:
  explicit Writer(Database& database) : query_(database) {}

  // A success does not clear error_ and a later failure overwrites it, so callers have to stop at
  // the first false to report the real cause.
  bool Run(const std::wstring& sql) {
    if (query_.execute(sql)) return true;
    error_ = Util::WideToUtf8(query_.GetError() + L" in: " + sql);
    return false;
  }
  bool Connected() const { return query_.Connected(); }
  const std::string& Error() const { return error_; }

  // The insert names no columns, so the values must stand in the order of the table's definition;
  // a column added to the schema needs its value at the same place here.
  bool Antenna(const std::wstring& id, const std::wstring& name, const std::wstring& shortName,
               const std::wstring& manufacturer, const std::wstring& description, double radius,
               double height, int internal, bool l5, const std::wstring& source, const std::wstring& date) {
    return Run(L"insert into tab_Antennas values(" + Text(id) + L"," + Text(name) + L"," + Text(shortName) + L"," +
               Text(manufacturer) + L"," + Text(description) + L"," + Number(radius) + L"," + Number(height) +
               L",0," + Number(internal) + L",1,0,0,1,1," + Number(l5 ? 1 : 0) + L",0,0,'',''," + Text(source) +
               L"," + Text(date) + L")");
  }
  // Offset and variations go to two tables under the same Id, calibration type and frequency. The
  // 0,90,5 is the zenith grid of the 19 values: 0, 5, ..., 90.
  bool Calibration(const std::wstring& id, int frequency, const std::array<double, 3>& offset,
                   const std::array<double, 19>& variations) {
    return Run(L"insert into tab_ElectricParameters values(" + Text(id) + L"," + Number(kAbsolute) + L"," +
               Number(frequency) + L"," + Number(offset[0]) + L"," + Number(offset[1]) + L"," + Number(offset[2]) +
               L")") &&
           Run(L"insert into tab_PhaseCenterVariations values(" + Text(id) + L"," + Number(kAbsolute) + L"," +
               Number(frequency) + L",0,90,5," + Text(VariationText(variations)) + L")");
  }

 private:
  Query query_;
  std::string error_;
};

// One antenna's claim to a name; several antennas may claim the same one.
struct Alias {
  std::wstring alias, id;
  int priority;  // 0 first: the plain antenna (no radome) claims the type's own names
};

}  // namespace

std::string ManufacturerCode(const std::string& type) {
  // "ABC12.00" gives "ABC" and "3S-02" gives "3S"; a type starting with neither letter nor digit
  // gives an empty code. The casts matter because isalpha and isalnum are undefined for negative
  // char values.
  std::size_t end = 0;
  while (end < type.size() && std::isalpha(static_cast<unsigned char>(type[end]))) ++end;
  if (end == 0)
    while (end < type.size() && std::isalnum(static_cast<unsigned char>(type[end]))) ++end;
  return type.substr(0, end);
}

bool WriteAntennaDatabase(const std::string& path, const BuildInput& input, std::string& error) {
  Database database(Wide(path));
  Writer writer(database);
  if (!writer.Connected()) {
    error = "cannot create " + path;
    return false;
  }
  const std::wstring fileName = Wide(input.ngsName);
  bool ok = writer.Run(L"pragma journal_mode=off") && writer.Run(L"begin");
  // The schema file holds one statement per ";"; its comment lines are dropped first.
  std::istringstream schema(kAntennaSchemaSql);
  std::string line, statement;
  while (std::getline(schema, line)) {
    if (line.compare(0, 2, "--") == 0) continue;
    statement += line + "\n";
    // A statement is run at the end of the line that holds its ";", so the schema must not have a
    // ";" inside a literal or a trailing remark halfway through a statement. Text after the last
    // ";" is not run.
    if (line.find(';') != std::string::npos) {
      ok = ok && writer.Run(Wide(statement));
      statement.clear();
    }
  }
  ok = ok &&
       writer.Run(L"insert into tab_CalibrationTypes values(" + Number(kAbsolute) + L",'Absolute Calibration'," +
                  Text(L"Absolute phase-centre calibration (" + fileName + L")") + L")") &&
       writer.Run(L"insert into tab_CalibrationTypes values(" + Number(kRelative) +
                  L",'Relative Calibration','Relative calibration (none in public data)')") &&
       writer.Run(L"insert into tab_Frequencies values(" + Number(kL1) + L",'L1','GPS L1 1575.42 MHz')") &&
       writer.Run(L"insert into tab_Frequencies values(" + Number(kL2) + L",'L2','GPS L2 1227.60 MHz')") &&
       writer.Run(L"insert into tab_Frequencies values(" + Number(kL5) + L",'L5','GPS L5 1176.45 MHz')");
  if (!ok) {
    error = writer.Error();
    return false;
  }

  std::set<std::string> ids;
  std::vector<Alias> aliases;
  for (const NgsAntenna& antenna : input.ngs.antennas) {
    const std::string id = AntennaIdOf(antenna);
    // The same type listed once without a radome and once with "NONE" yields one Id twice and ends
    // the build here.
    if (!ids.insert(id).second) {
      error = "line " + std::to_string(antenna.line) + ": duplicate antenna Id \"" + id + "\"";
      return false;
    }
    const std::wstring wideId = Wide(id), type = Wide(antenna.type);
    const std::wstring description =
        Wide(antenna.description) +
        (antenna.radome.empty() ? L"" : L" (radome " + Wide(antenna.radome) + L")");
    const std::wstring source = Wide(antenna.source) + L" " + Wide(antenna.date) + L", " + fileName +
                                L"; radius and measure point height are not in public data (0)";
    const bool plain = id == antenna.type;
    ok = writer.Antenna(wideId, antenna.description.empty() ? wideId : Wide(antenna.description), type,
                        Wide(ManufacturerCode(antenna.type)), description, 0.0, 0.0, 0, false, source,
                        DateText(antenna.date)) &&
         writer.Calibration(wideId, kL1, antenna.bands[0].offset, antenna.bands[0].variations) &&
         writer.Calibration(wideId, kL2, antenna.bands[1].offset, antenna.bands[1].variations);
    if (!ok) {
      error = "line " + std::to_string(antenna.line) + ": " + writer.Error();
      return false;
    }
    // For type "ABC1" with radome "DOME" the Id is "ABC1 DOME": it claims that name at priority 0,
    // but "ABC1" and "ABC1 NONE" only at 1, so a plain "ABC1" anywhere in the input wins both.
    aliases.push_back({type, wideId, plain ? 0 : 1});
    if (!antenna.radome.empty()) aliases.push_back({type + L" " + Wide(antenna.radome), wideId, 0});
    aliases.push_back({type + L" NONE", wideId, plain ? 0 : 1});
  }
  if (input.hasInternal) {
    const InternalAntenna& internal = input.internal;
    const std::wstring id = Wide(internal.name);
    if (!ids.insert(internal.name).second) {
      error = "the device antenna's name \"" + internal.name + "\" is also a calibrated antenna's Id";
      return false;
    }
    ok = writer.Antenna(id, id, id, Wide(ManufacturerCode(internal.name)), L"The device's own antenna",
                        internal.radius, internal.measurePointHeight, 1, true,
                        L"settings catalogue defaults of the internal antenna", L"");
    // Same order as the bands of InternalAntenna, which are matched to these keys by index.
    const int frequencies[] = {kL1, kL2, kL5};
    for (int b = 0; b < 3; ++b)
      ok = ok &&
           writer.Calibration(id, frequencies[b], internal.bands[b].offset, internal.bands[b].variations);
    aliases.push_back({id, id, 0});
  }
  // Two passes, priority 0 before 1, and the first claim to a name wins. Without a plain antenna,
  // the bare type goes to the first radome variant in file order. The set also drops the repeated
  // "NONE" alias of an antenna whose radome is "NONE".
  std::set<std::wstring> taken;
  for (int priority = 0; priority <= 1; ++priority)
    for (const Alias& alias : aliases)
      if (ok && alias.priority == priority && taken.insert(alias.alias).second)
        ok = writer.Run(L"insert into tab_Aliases values(" + Text(alias.alias) + L"," + Text(alias.id) + L")");
  // The count covers the calibration file's antennas only, not the device's own.
  ok = ok &&
       writer.Run(L"insert into tab_Versions values(" + Text(fileName + L" " + Wide(input.ngs.headerTag)) + L"," +
                  Number(static_cast<int>(input.ngs.antennas.size())) + L",0)");
  for (const wchar_t* table : {L"tab_Antennas", L"tab_Aliases", L"tab_CalibrationTypes", L"tab_Frequencies",
                               L"tab_ElectricParameters", L"tab_PhaseCenterVariations", L"tab_Versions"})
    ok = ok && writer.Run(L"insert into tab_Versions values(" + Text(table) + L",1,0)");
  ok = ok && writer.Run(L"commit");
  if (!ok) error = writer.Error();
  return ok;
}

}  // namespace AntennaDbBuilder
