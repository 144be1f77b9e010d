#include "PelmorLib/PelmorFactory.h"

#include <cstdlib>

#include "PelmorLib/TextConversion.h"
#include "factory/ScriptReader.h"

namespace SpacialReferencing {

PelmorBase* PelmorFactory::create(const wchar_t* script) {
  char* utf8 = ::unicodeToUtf8(script);
  if (utf8 == nullptr) return nullptr;
  PelmorBase* transformation = createUtf8(utf8);
  std::free(utf8);
  return transformation;
}

PelmorBase* PelmorFactory::createUtf8(const char* script) {
  try {
    return Scripts::readScript(script);
  } catch (...) {
    return nullptr;
  }
}

void PelmorFactory::destroy(PelmorBase* transformation) {
  // The other way of freeing from AddRef/Release: a caller uses one of the two on an object.
  delete transformation;
}

void PelmorFactory::freeString(void* text) { std::free(text); }

wchar_t* PelmorFactory::utf8ToUnicode(const char* text) { return ::utf8ToUnicode(text); }

char* PelmorFactory::unicodeToUtf8(const wchar_t* text) { return ::unicodeToUtf8(text); }

}  // namespace SpacialReferencing
