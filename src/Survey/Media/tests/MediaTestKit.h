#pragma once
// What several media tests share: a long-task queue that runs when the test says, a shell runner
// for the command-line checkers, and a capture device of ALSA's own plugins reading a raw fixture.

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/ICommandHandler.h"

namespace MediaTest {

// The long-task queue: keeps what is posted, runs it when the test says, and reports a pending
// count the test can raise.
class QueueDouble : public Util::ICommandHandler {
 public:
  bool Post(const boost::shared_ptr<Util::AbstractCommand>& command) override {
    if (refuse) return false;
    posted.push_back(command);
    return true;
  }
  std::uint32_t GetPendingCount() override {
    return static_cast<std::uint32_t>(posted.size()) + extraPending;
  }
  bool IsIdle() override { return posted.empty(); }
  void WaitIdle() override {}
  void RunAll() {
    auto commands = std::move(posted);
    posted.clear();
    for (auto& c : commands) c->Run();
  }
  std::vector<boost::shared_ptr<Util::AbstractCommand>> posted;
  std::uint32_t extraPending = 0;
  bool refuse = false;
};

// Standard output of the command.
inline std::string Shell(const std::string& command) {
  std::array<char, 256> buffer{};
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
  ::pclose(pipe);
  return out;
}

// A raw 16 kHz fixture of the given seconds (a saw tooth) written to file, and the ALSA
// configuration of the capture device "yq_capture" that reads it (the file plugin over null).
inline std::string CaptureFromFixture(const std::filesystem::path& file, int seconds,
                                      std::vector<std::int16_t>* samplesOut = nullptr) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds) * 16000);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>((i * 331) % 20000) - 10000;
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
  if (samplesOut != nullptr) *samplesOut = samples;
  return "pcm.yq_capture { type file slave.pcm { type null } file \"/dev/null\" infile \"" + file.string() +
         "\" format \"raw\" }\n";
}

}  // namespace MediaTest
