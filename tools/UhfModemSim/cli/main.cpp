// uhf-modem-sim: a simulated UHF radio modem on a pseudo-terminal, from the command line.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>
#include <vector>

#include "ModemScenario.h"
#include "SimDeviceText.h"
#include "UhfModemSimulator.h"

namespace {

const char* const kUsage =
    "usage: uhf-modem-sim [--scenario FILE] [--dialect plain|fq915|lband] [--lrzsz]\n"
    "                     [--transcript FILE|-] [--image FILE] [--air-received FILE]\n"
    "                     [--air FILE --air-after PATH]...\n"
    "Prints \"uhf: /dev/pts/N\" and runs until interrupted; --image writes the last uploaded image;\n"
    "--air-received appends to FILE, as they come, the bytes the program sends in data mode;\n"
    "--air sends the file's bytes from the air side once PATH exists; each further pair is a later\n"
    "batch, sent in order; \"air: N bytes\" follows each.\n";

// One --air/--air-after pair. goAhead is a path tested only for existence, so its contents do not
// matter and an empty file releases the batch.
struct AirBatch {
  std::string bytes;
  std::string goAhead;
};

// Batch by batch: waits until its go-ahead file exists (or the simulator ends), then hands its
// bytes to the air and says so, for a test that must know a batch went out.
void SendFromAirWhenReady(UhfSim::UhfModemSimulator& modem, const std::vector<AirBatch>& batches,
                          const std::atomic<bool>& ending) {
  for (const AirBatch& batch : batches) {
    // Polls every 10 ms. A path that already exists lets its batch out at once, so two batches
    // naming the same path go out back to back.
    while (!ending && ::access(batch.goAhead.c_str(), F_OK) != 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait also ends on the stop flag, so this check keeps a batch whose file never appeared
    // from being sent on the way out.
    if (ending) return;
    modem.SendFromAir(batch.bytes);
    // std::endl flushes, so a test reading through a pipe gets the line now and not when the
    // buffer fills.
    std::cout << "air: " << batch.bytes.size() << " bytes" << std::endl;
  }
}

// Appends what the program sent in data mode to the file as it arrives, so that a test can see
// a payload the transcript does not carry while the simulator runs; the rest once it ends.
void CopyAirReceived(const UhfSim::UhfModemSimulator& modem, std::ofstream& out, const std::atomic<bool>& ending) {
  std::size_t copied = 0;
  for (bool last = false; !last;) {
    // Sampled before the fetch, so the pass that sees the end still fetches once more. Sampled
    // after it, bytes arriving between the fetch and the check would be left out.
    last = ending;
    const std::string fresh = modem.AirReceivedFrom(copied);
    if (!fresh.empty()) {
      out.write(fresh.data(), static_cast<std::streamsize>(fresh.size()));
      out.flush();
      // The count written so far is also the offset of the next fetch: 5 bytes, then 3, makes the
      // third fetch start at 8.
      copied += fresh.size();
    }
    if (!last) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

int main(int argc, char** argv) {
  UhfSim::ModemScenario scenario;
  std::string transcriptPath, imagePath, airReceivedPath, error;
  std::vector<std::string> airPaths, airAfters;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // An option that needs a value but stands last matches no branch below and ends as
    // "incomplete". The next argument is taken as the value whatever it looks like, even if it
    // starts with "--".
    const bool hasValue = i + 1 < argc;
    if (option == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (option == "--scenario" && hasValue) {
      if (!UhfSim::LoadModemScenarioFile(argv[++i], scenario, error)) {
        std::cerr << "--scenario: " << error << "\n";
        return 2;
      }
    } else if (option == "--dialect" && hasValue) {
      if (!UhfSim::ParseDialect(argv[++i], scenario.dialect)) {
        std::cerr << "--dialect: plain, fq915 or lband\n";
        return 2;
      }
    } else if (option == "--lrzsz") {
      scenario.useLrzsz = true;
    } else if (option == "--transcript" && hasValue) {
      transcriptPath = argv[++i];
    } else if (option == "--image" && hasValue) {
      imagePath = argv[++i];
    } else if (option == "--air-received" && hasValue) {
      airReceivedPath = argv[++i];
    } else if (option == "--air" && hasValue) {
      airPaths.push_back(argv[++i]);
    } else if (option == "--air-after" && hasValue) {
      airAfters.push_back(argv[++i]);
    } else {
      std::cerr << "unknown or incomplete option " << option << "\n" << kUsage;
      return 2;
    }
  }
  // Pairs are formed by position among their own kind, not by adjacency: "--air a --air b
  // --air-after x --air-after y" gives a with x and b with y.
  if (airPaths.size() != airAfters.size()) {
    std::cerr << "--air and --air-after go together\n" << kUsage;
    return 2;
  }
  std::vector<AirBatch> batches;
  for (std::size_t i = 0; i < airPaths.size(); ++i) {
    // Files are read whole before the modem opens, so an unreadable one ends the run with 2 before
    // any terminal path is printed, and later changes to it have no effect.
    std::ifstream in(airPaths[i], std::ios::binary);
    if (!in) {
      std::cerr << "--air: cannot read " << airPaths[i] << "\n";
      return 2;
    }
    batches.push_back({std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), airAfters[i]});
  }
  std::ofstream airReceived;
  if (!airReceivedPath.empty()) {
    airReceived.open(airReceivedPath, std::ios::binary | std::ios::trunc);
    if (!airReceived) {
      std::cerr << "--air-received: cannot write " << airReceivedPath << "\n";
      return 2;
    }
  }
  UhfSim::UhfModemSimulator modem(scenario);
  GnssSim::TranscriptMirror mirror(transcriptPath, {&modem.GetTranscript()});
  const std::string path = modem.Open();
  if (path.empty() || !modem.Start()) {
    std::cerr << "no pseudo-terminal\n";
    return 1;
  }
  // Printed only once the modem has started, because a test takes this line as the sign that the
  // path can be opened.
  std::cout << "uhf: " << path << std::endl;
  std::atomic<bool> ending{false};
  std::thread airSender;
  // std::thread copies its arguments, hence the reference wrappers. The modem, the batches and the
  // flag must therefore outlive both threads, which the joins below ensure.
  if (!batches.empty()) airSender = std::thread(SendFromAirWhenReady, std::ref(modem), std::cref(batches), std::cref(ending));
  std::thread airCopier;
  if (!airReceivedPath.empty()) airCopier = std::thread(CopyAirReceived, std::cref(modem), std::ref(airReceived), std::cref(ending));
  GnssSim::RunUntilInterrupted();
  // Must come before the joins: the sender may be waiting for a file that never appears, and the
  // copier loops until it sees the flag.
  ending = true;
  // A thread that was never started is not joinable. The sender is joined before Stop, so no batch
  // is handed to a stopped modem.
  if (airSender.joinable()) airSender.join();
  modem.Stop();
  if (airCopier.joinable()) airCopier.join();
  if (!imagePath.empty()) {
    std::ofstream image(imagePath, std::ios::binary);
    image << modem.ReceivedImage();
  }
  return 0;
}
