#pragma once
// The kit's exception: a text, and optionally the prefix, source file and line of the report
// that the thrower composed (for instance "ERROR: ").

#include <exception>
#include <string>

#include "GuiKit/Core/eC_String.h"

class CGUIException : public std::exception {
 public:
  explicit CGUIException(const eC_String& text);
  CGUIException(const eC_String& text, const eC_String& prefix, std::string file, int line);

  const eC_String& GetText() const { return text_; }
  const eC_String& GetPrefix() const { return prefix_; }
  const std::string& GetFile() const { return file_; }
  int GetLine() const { return line_; }
  // The text in UTF-8.
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  eC_String text_;
  eC_String prefix_;
  std::string file_;
  int line_ = 0;
  std::string utf8_;
};
