/*
 * Takes one spectrum reading from a receiver and prints it per band or records it as a test in a
 * map folder; a third subcommand shows a stored test. RunSpectrumGroup picks the path by the first
 * argument, and Read serves both measuring subcommands: it parses, connects, measures and hands
 * the snapshot to PrintSnapshot or RecordSpectrumTest. Bad arguments return 2 before a receiver is
 * created; failures from connecting onward return 1.
 */
#include "SpectrumGroup.h"

#include "ReceiverStartWork.h"
#include "SpectrumTestCommands.h"
#include "WaitScale.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "Spectrum/Reading/IFSpectrum.h"
#include "Utils/Text/TextConversion.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace YqTool {

// The continuation lines start with seven spaces, the width of "usage: ", so they line up under
// the first.
const char* const kSpectrumUsage =
    "spectrum read <address> [--averages N] [--cable TYPE --length M] [--wait-scale F]\n"
    "       spectrum analyse <address> --map DIR [read options]\n"
    "       spectrum summary --map DIR --test GUID [--antenna 0|1] [--ibir 0|1]";

namespace {

struct ReadOptions {
  std::string address;
  int averages = 10;
  std::wstring cable;
  double length = 0;
};

bool ParseRead(const Arguments& args, ReadOptions& options) {
  if (args.size() < 2) return false;
  options.address = args[1];
  // Options follow the subcommand and the address as name and value pairs; a name without a value
  // fails, and a repeated option keeps its last value.
  for (std::size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return false;
    const std::string& value = args[i + 1];
    char* end = nullptr;
    if (args[i] == "--averages") {
      const long number = std::strtol(value.c_str(), &end, 10);
      // Refuses empty text, trailing characters as in "10x" and numbers outside 1 to 1000. An
      // overflowing number is clamped by strtol and so falls outside the range too.
      if (end == value.c_str() || *end != '\0' || number < 1 || number > 1000) return false;
      options.averages = static_cast<int>(number);
    } else if (args[i] == "--cable") {
      options.cable = Util::Utf8ToWide(value);
    } else if (args[i] == "--length") {
      options.length = std::strtod(value.c_str(), &end);
      // The negated comparison also refuses NaN, which strtod accepts and a plain "< 0" test would
      // let through.
      if (end == value.c_str() || *end != '\0' || !(options.length >= 0)) return false;
    } else {
      return false;
    }
  }
  return true;
}

void PrintSnapshot(const WQRM::IFSpectrumSnapshot& snapshot, const std::vector<EFrequencyBand>& bands,
                   std::ostream& out) {
  out << "band\tfrom\tto\tsamples\tagc\tgain\tcable\tcorrection\n";
  for (EFrequencyBand band : bands) {
    BandSpectrumResult::Range range;
    snapshot.GetFrequencyRange(band, range);
    // A band may have no data; the null pointer is then printed as 0 samples.
    const auto* data = snapshot.GetSpectrumData(band);
    char line[160];
    std::snprintf(line, sizeof line, "%s\t%.3f\t%.3f\t%zu\t%.2f\t%.2f\t%.2f\t%.2f\n",
                  Util::WideToUtf8(GetFrequencyBandName(band)).c_str(), range.first, range.second, data ? data->Size() : 0,
                  snapshot.GetAgcMean(band), snapshot.GetAntennaCorrection(band), snapshot.GetCableLoss(band),
                  snapshot.GetInterferenceMagnitude(band));
    out << line;
  }
  char received[64];
  std::snprintf(received, sizeof received, "received\t%.1f\n", snapshot.GetReceivedPercentage());
  out << received;
}

// With a map folder the reading is recorded as a test there instead of printed.
int Read(const Arguments& given, Util::ISleeper& sleeper, std::ostream& out, std::ostream& err, bool intoMap) {
  Arguments args = given;
  std::string mapFolder;
  ReadOptions options;
  // TakeMapFolder must run first, since ParseRead refuses "--map". The comparison demands a folder
  // when intoMap is true and forbids one when it is false.
  if (!TakeMapFolder(args, mapFolder, err) || intoMap == mapFolder.empty() || !ParseRead(args, options)) {
    err << "usage: " << kSpectrumUsage << "\n";
    return 2;
  }
  std::unique_ptr<WQRM::WQReceiver> receiver = WQRM::WQReceiver::Create();
  if (!ConnectReceiverPort(*receiver, options.address, WQRM::Command, err)) return 1;
  int result = 1;
  {
    // The enclosing block destroys spectrum, which is built on the receiver's model, before
    // Disconnect runs.
    WQRM::IFSpectrum spectrum(receiver->GetReceiverModel(WQRM::Command));
    spectrum.SetSleeper(&sleeper);
    spectrum.SetAveragesNumber(options.averages);
    const bool valid = spectrum.Refresh(options.cable, options.length);
    if (valid) {
      std::vector<EFrequencyBand> bands;
      spectrum.GetBands(bands);
      if (intoMap) {
        result = RecordSpectrumTest(mapFolder, *spectrum.GetSnapshot(), out, err);
      } else {
        PrintSnapshot(*spectrum.GetSnapshot(), bands, out);
        result = 0;
      }
    } else {
      const std::wstring& status = spectrum.GetStatusText();
      err << (status.empty() ? std::string("the reading did not start") : Util::WideToUtf8(status)) << "\n";
    }
  }
  receiver->Disconnect(true);
  return result;
}

}  // namespace

int RunSpectrumGroup(const Arguments& input, std::ostream& out, std::ostream& err) {
  // scale has to outlive the Read calls, which pass its sleeper on to the spectrum by pointer.
  WaitScale scale;
  Arguments args;
  if (!scale.Take(input, args, err)) return 2;
  if (!args.empty() && args[0] == "read") return Read(args, scale.Sleeper(), out, err, false);
  if (!args.empty() && args[0] == "analyse") return Read(args, scale.Sleeper(), out, err, true);
  if (!args.empty() && args[0] == "summary") return ShowSpectrumSummary(args, out, err);
  err << "usage: " << kSpectrumUsage << "\n";
  return 2;
}

}  // namespace YqTool
