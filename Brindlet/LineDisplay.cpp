/*
 * Turns each report into output on one stream: a protocol line in machine mode, plain text
 * otherwise, where bar, end and busy reports print nothing.
 */
#include "LineDisplay.h"

namespace Brindlet {

std::string LineDisplay::Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

void LineDisplay::ShowStatus(const std::string& text) {
  // endl flushes, so a reader on a pipe gets the report at once.
  out_ << (machine_ ? "status " + Escape(text) : text) << std::endl;
}

void LineDisplay::ShowInstruction(const std::string& text) {
  out_ << (machine_ ? "instruction " + Escape(text) : text) << std::endl;
}

void LineDisplay::ShowProgressBar() {
  if (machine_) out_ << "bar" << std::endl;
}

void LineDisplay::SetProgress(int position) {
  if (machine_) {
    out_ << "progress " << position << std::endl;
    return;
  }
  // People get one line per ten percent.
  if (position / 10 != lastShownTen_) {
    // From -1, position 0 prints "0%", 1 to 9 stay in the same ten and print nothing, and 10
    // prints "10%".
    lastShownTen_ = position / 10;
    out_ << position << "%" << std::endl;
  }
}

void LineDisplay::EndRun() {
  if (machine_) out_ << "end" << std::endl;
}

void LineDisplay::SetBusy(bool busy) {
  if (machine_) out_ << "busy " << (busy ? 1 : 0) << std::endl;
}

}  // namespace Brindlet
