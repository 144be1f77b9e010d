/*
 * Converts the text to UTF-8 at construction, so what() only hands out a stored pointer.
 */
#include "GuiKit/Core/CGUIException.h"

CGUIException::CGUIException(const eC_String& text) : text_(text), utf8_(text.ToUtf8()) {}

CGUIException::CGUIException(const eC_String& text, const eC_String& prefix, std::string file, int line)
    : text_(text), prefix_(prefix), file_(std::move(file)), line_(line), utf8_(text.ToUtf8()) {}
