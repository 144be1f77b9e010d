/*
 * Stores a spectrum reading as a test in the map of a data folder and prints the band summary of a
 * stored test. Both commands call UseDataFolder before they create a MapSession, so the folder is
 * switched by the time the map opens. RecordSpectrumTest prints the identifier of the new test,
 * which ShowSpectrumSummary takes as its --test value. The summary is collected in a
 * TextTableModel and then written out as tab-separated text.
 */
#include "SpectrumTestCommands.h"

#include "MapSession.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"
#include "Spectrum/Summary/BandSummaryTable.h"
#include "Spectrum/Summary/TestSummaryReader.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

namespace {

using namespace _MapAnticorruptionLayer_;

// The tool's map session over the given data folder's maps.
void UseDataFolder(const std::string& folder) {
  // The variable is set before the two calls that make the program take up its folders again. It
  // replaces an existing value and holds for the whole process.
  setenv("YQ_DATA_DIR", folder.c_str(), 1);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
}

constexpr double kUnixEpochMjd = 40587.0;

// Seconds become days on top of the epoch's day number: 43200 seconds after the epoch give
// 40587.5.
double NowMjd() { return kUnixEpochMjd + static_cast<double>(std::time(nullptr)) / 86400.0; }

// Keeps the summary's cells in memory in place of a table on screen; column headings are dropped.
class TextTableModel : public WQRM::IBandSummaryTableModel {
 public:
  void AppendColumn(const std::wstring&) override {}
  int AppendRow() override {
    // One cell precedes the values, so valid columns run from 0 to kSummaryValueCount; SetCellText
    // throws for a row or column outside the table.
    rows.emplace_back(1 + WQRM::kSummaryValueCount);
    return static_cast<int>(rows.size()) - 1;
  }
  void SetCellText(int row, int column, const std::wstring& text) override { rows.at(row).at(column) = text; }
  std::vector<std::vector<std::wstring>> rows;
};

// Accepts exactly "0" or "1" and leaves value untouched otherwise.
bool ParseFilter(const std::string& text, int& value) {
  if (text != "0" && text != "1") return false;
  value = text == "1" ? 1 : 0;
  return true;
}

}  // namespace

bool TakeMapFolder(Arguments& args, std::string& folder, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--map") continue;
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      err << "--map needs a data folder\n";
      return false;
    }
    folder = args[i + 1];
    // The name and the folder both leave the list, so parsers that step through pairs see neither.
    // Only the first "--map" is taken; another one stays in the list and is refused there as an
    // unknown option.
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return true;
  }
  // A missing option is not an error here; callers check whether folder is still empty.
  return true;
}

int RecordSpectrumTest(const std::string& folder, const WQRM::IFSpectrumSnapshot& snapshot, std::ostream& out,
                       std::ostream& err) {
  UseDataFolder(folder);
  MapSession session;
  if (!session.IsOpen()) {
    err << "no map in " << folder << "\n";
    return 1;
  }
  SpectrumTestObject test;
  test.ID.GenerateNew();
  test.Name.Set(L"yq-tool");
  test.RCVName.Set(L"yq-tool");
  SpectrumMeas meas;
  meas.ID.GenerateNew();
  // The measurement carries the test's identifier, so test.ID has to be generated before this.
  meas.TestID.Set(test.ID.Value);
  meas.CTime.Set(NowMjd());
  meas.AntConnection.Set(snapshot.IsInternalAntenna() ? _DB_Specs_::e_InternalAntenna : _DB_Specs_::e_ExternalAntenna);
  meas.CableName.Set(snapshot.GetCableType());
  meas.CableLength.Set(snapshot.GetCableLength());
  meas.AGS.Set(snapshot.GetAgcPercent());
  meas.SampleCount.Set(snapshot.GetAveragesCount());
  // Each bit sets one field: flags of 18, that is 16 + 2, mark InbandInt and Bluetooth and leave
  // the other four false.
  const unsigned flags = static_cast<unsigned>(snapshot.GetFlags());
  meas.InbandInt.Set((flags & 16u) != 0);
  meas.UHF.Set((flags & 32u) != 0);
  meas.ComBoard.Set((flags & 1u) != 0);
  meas.Bluetooth.Set((flags & 2u) != 0);
  meas.WiFi.Set((flags & 4u) != 0);
  meas.GSM.Set((flags & 8u) != 0);
  // Maps each band to the stored pair of numbers: system 1 is GPS and 2 is GLONASS, frequency 1 is
  // L1 and 2 is L2.
  const struct {
    EFrequencyBand band;
    int system;
    int frequency;
  } channels[] = {{Gnss::FrequencyBand::GPSL1, 1, 1},
                  {Gnss::FrequencyBand::GPSL2, 1, 2},
                  {Gnss::FrequencyBand::GLNL1, 2, 1},
                  {Gnss::FrequencyBand::GLNL2, 2, 2}};
  for (const auto& c : channels) {
    SpectrumMeasChannel channel;
    channel.SatSys = c.system;
    channel.FrqBand = c.frequency;
    channel.AGC_Meas = snapshot.GetAgcMean(c.band);
    channel.AGC_RMS = snapshot.GetAgcRms(c.band);
    channel.AGC_Nom = channel.AGC_Meas;
    // No signal statistics in a bare reading: the store marks those values invalid.
    channel.C_SNR = channel.P_SNR = NAN;
    meas.Channels.Value.push_back(channel);
  }
  // The braces copy meas, so its fields and channels must be complete by now.
  test.Measurements.Set({meas});
  if (!MapAccess::ExecuteMapCommand(MapAccess::GetMapCommandFactory()->GetSpectrumCommands()->AddSpectrumTest_CurMap(test))) {
    err << "the test was not stored\n";
    return 1;
  }
  out << "test\t" << boost::uuids::to_string(test.ID.Value) << "\n";
  return 0;
}

int ShowSpectrumSummary(const Arguments& given, std::ostream& out, std::ostream& err) {
  static const char* const kUsage = "spectrum summary --map DIR --test GUID [--antenna 0|1] [--ibir 0|1]";
  Arguments args = given;
  std::string folder;
  if (!TakeMapFolder(args, folder, err)) return 2;
  std::string testText;
  // A filter stays off unless its option is given.
  int antenna = WQRM::kNoFilter;
  int ibir = WQRM::kNoFilter;
  bool valid = !folder.empty();
  // Pairs start after the subcommand name at index 0, and the first bad one ends the loop through
  // valid.
  for (std::size_t i = 1; valid && i < args.size(); i += 2) {
    if (i + 1 >= args.size()) {
      valid = false;
    } else if (args[i] == "--test") {
      testText = args[i + 1];
    } else if (args[i] == "--antenna") {
      valid = ParseFilter(args[i + 1], antenna);
    } else if (args[i] == "--ibir") {
      valid = ParseFilter(args[i + 1], ibir);
    } else {
      valid = false;
    }
  }
  boost::uuids::uuid id{};
  if (valid) {
    try {
      // The generator throws on malformed text. A missing --test leaves testText empty, which is
      // refused the same way.
      id = boost::uuids::string_generator()(testText);
    } catch (const std::exception&) {
      valid = false;
    }
  }
  if (!valid) {
    err << "usage: " << kUsage << "\n";
    return 2;
  }
  // Reached only with valid arguments, so a usage error leaves the process's folders unchanged.
  UseDataFolder(folder);
  MapSession session;
  WQRM::BandSummary summary;
  std::wstring description;
  // The summary is read only when the map is open; a missing map and an unknown test give the same
  // message.
  if (!session.IsOpen() || !WQRM::ReadTestSummary(ToGuid(id), antenna, ibir, summary, description)) {
    err << "no test " << testText << "\n";
    return 1;
  }
  out << Util::WideToUtf8(description) << "\n";
  TextTableModel model;
  WQRM::FillBandSummaryRows(summary, model);
  for (const auto& row : model.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) out << (c == 0 ? "" : "\t") << Util::WideToUtf8(row[c]);
    out << "\n";
  }
  return 0;
}

}  // namespace YqTool
