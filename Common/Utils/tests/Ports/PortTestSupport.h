#pragma once
// A pseudo-terminal mapped to a port name for the length of a test, and log capture of the port
// category.

#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Ports/PortMap.h"
#include "Utils/Ports/PseudoTerminal.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Clock.h"

#include <cstdint>
#include <string>

namespace TestSupport {

// Milliseconds of the process clock since start (a value of Util::GetTimeMs()).
inline std::uint64_t ElapsedSince(std::uint64_t start) { return Util::GetTimeMs() - start; }

class MappedTerminal {
 public:
  explicit MappedTerminal(const std::wstring& name) : name_(name) {
    Communication::SetPortMapping(name_, Util::Utf8ToWide(terminal_.GetDevicePath()));
  }
  ~MappedTerminal() { Communication::SetPortMapping(name_, L""); }
  MappedTerminal(const MappedTerminal&) = delete;
  MappedTerminal& operator=(const MappedTerminal&) = delete;

  Communication::PseudoTerminal& operator*() { return terminal_; }
  Communication::PseudoTerminal* operator->() { return &terminal_; }

 private:
  Communication::PseudoTerminal terminal_;
  std::wstring name_;
};

// Collects what is logged in the port category while it lives.
class PortLogCapture {
 public:
  PortLogCapture() {
    Util::Logger& logger = Util::Logger::Instance();
    wasEnabled_ = logger.IsCategoryEnabled(Util::LogPort);
    hadOutput_ = logger.HasOutput(Util::LogOutput::Port);
    logger.EnableCategory(Util::LogPort, true);
    logger.SetOutput(true, Util::LogOutput::Port);
    Util::SetDebugOutputSink([this](const std::wstring& text) { text_ += text; });
  }
  ~PortLogCapture() {
    Util::Logger& logger = Util::Logger::Instance();
    Util::SetDebugOutputSink(nullptr);
    logger.EnableCategory(Util::LogPort, wasEnabled_);
    if (!hadOutput_) logger.SetOutput(false, Util::LogOutput::Port);
  }
  PortLogCapture(const PortLogCapture&) = delete;
  PortLogCapture& operator=(const PortLogCapture&) = delete;

  std::string Text() const { return Util::WideToUtf8(text_); }

 private:
  std::wstring text_;
  bool wasEnabled_ = false;
  bool hadOutput_ = false;
};

}  // namespace TestSupport
