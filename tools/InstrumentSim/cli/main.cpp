// total-station-sim / laser-meter-sim: opens a pty, prints its path (for YQ_PORT_MAP), plays the
// script and writes what the program sent to the transcript file.
//
//   total-station-sim [--script FILE] [--transcript FILE] [--hold MS]
//
// Without --script the script is read from standard input. After the script the pty stays open
// for --hold milliseconds (default 1000) so the program can finish its side.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "InstrumentSimulator.h"

#ifndef INSTRUMENT_SIM_KIND
#define INSTRUMENT_SIM_KIND "total-station"
#endif

namespace {

volatile std::sig_atomic_t terminated = 0;
void OnTerminate(int) { terminated = 1; }

bool StepAllowed(const InstrumentSim::ScriptStep& step, bool meter) {
  using Step = InstrumentSim::ScriptStep;
  if (meter) return step.kind != Step::Points && step.kind != Step::End;
  return step.kind != Step::Reading && step.kind != Step::Every;
}

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--script FILE] [--transcript FILE] [--hold MS]\n", program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool meter = std::strcmp(INSTRUMENT_SIM_KIND, "laser-meter") == 0;
  std::string scriptFile, transcriptFile;
  int holdMs = 1000;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage(argv[0]);
    if (option == "--script")
      scriptFile = argv[++i];
    else if (option == "--transcript")
      transcriptFile = argv[++i];
    else if (option == "--hold")
      holdMs = std::atoi(argv[++i]);
    else
      return Usage(argv[0]);
  }

  std::string text;
  if (scriptFile.empty()) {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(scriptFile, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], scriptFile.c_str());
      return 1;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  InstrumentSim::Script script;
  std::string error;
  if (!InstrumentSim::ParseScript(text, script, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
    return 1;
  }
  for (const auto& step : script.steps) {
    if (!StepAllowed(step, meter)) {
      std::fprintf(stderr, "%s: a step of the other instrument's scripts\n", argv[0]);
      return 1;
    }
  }

  InstrumentSim::InstrumentSimulator simulator;
  if (!simulator.IsOpen()) {
    std::fprintf(stderr, "%s: no pseudo-terminal\n", argv[0]);
    return 1;
  }
  std::printf("%s\n", simulator.GetDevicePath().c_str());
  std::fflush(stdout);
  // Ended early by SIGTERM (as a test session ends what still runs), it stops as at the script's
  // end, so the exit checks of a sanitizer build still run.
  std::signal(SIGTERM, OnTerminate);
  simulator.Play(script);
  while (!terminated && !simulator.WaitUntilPlayed(200)) {
  }
  if (!terminated) {
    InstrumentSim::ScriptStep hold;
    hold.kind = InstrumentSim::ScriptStep::Pause;
    hold.first = holdMs;
    InstrumentSim::Script tail;
    tail.steps.push_back(hold);
    simulator.Play(tail);  // keeps collecting what the program sends
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(holdMs + 1000);
    while (!terminated && std::chrono::steady_clock::now() < end && !simulator.WaitUntilPlayed(200)) {
    }
  }
  simulator.Stop();
  if (!transcriptFile.empty()) {
    std::ofstream out(transcriptFile, std::ios::binary);
    out << simulator.Transcript();
  }
  std::fprintf(stderr, "%s: sent %llu bytes%s\n", argv[0], static_cast<unsigned long long>(simulator.BytesSent()),
               simulator.AllWritesSucceeded() ? "" : " (a write failed)");
  return simulator.AllWritesSucceeded() ? 0 : 3;
}
