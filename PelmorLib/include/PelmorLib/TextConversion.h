#pragma once

#include "PelmorLib/Export.h"

// Text conversion between UTF-8 and wide text (wchar_t holds Unicode code points). Results are
// allocated from the C heap and released with unicodeFree (or PelmorFactory::freeString); null
// when the argument is null, the text is not valid in its encoding or nothing could be
// allocated.
extern "C" {
PELMORLIB_API wchar_t* utf8ToUnicode(const char* text);
PELMORLIB_API char* unicodeToUtf8(const wchar_t* text);
PELMORLIB_API void unicodeFree(void* text);
}
