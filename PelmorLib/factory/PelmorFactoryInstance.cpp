// The instance face of PelmorFactory: a factory bound to one catalogue file and its lists.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/TextConversion.h"
#include "crsdb/PelmorFactoryExtension.h"
#include "factory/GeoidList.h"
#include "factory/TransformationListBuilder.h"

namespace SpacialReferencing {
namespace {

// Works for both path types, char and char16_t. An exception while the extension is built becomes
// a null pointer, so a constructor calling this still completes and leaves a factory without an
// extension.
template <typename Path>
std::shared_ptr<PelmorFactoryExtension> openExtension(const Path* path) {
  try {
    return std::make_shared<PelmorFactoryExtension>(path);
  } catch (...) {
    return nullptr;
  }
}

// The wide path (one code point per wchar_t) as UTF-16; false for a surrogate or a value above
// U+10FFFF, which no UTF-16 path holds.
bool toUtf16(const wchar_t* text, std::u16string& out) {
  // Units are appended to `out` without clearing it, so the caller passes an empty string; after a
  // false return it may hold the part converted so far.
  for (; *text != L'\0'; ++text) {
    const auto c = static_cast<std::uint32_t>(*text);
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      // Values above 0xFFFF become a surrogate pair. For U+1F600 the remainder is 0xF600: its high
      // bits 0x3D give 0xD83D and its low ten bits 0x200 give 0xDE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return true;
}

// Turns a list into a block the caller owns and releases with freeString, which calls free; memory
// from new would not fit that. No text gives null, while an empty text gives a valid one-byte
// string, so the two stay distinguishable.
char* copyToCHeap(const std::optional<std::string>& text) {
  if (!text) return nullptr;
  // calloc zeroes the extra byte, which is the terminator that memcpy does not write.
  char* copy = static_cast<char*>(std::calloc(text->size() + 1, 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text->data(), text->size());
  return copy;
}

// UTF-8 copies of the wide arguments; false when one cannot be converted.
template <std::size_t N>
bool toUtf8(const wchar_t* const (&texts)[N], std::string (&out)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    // The converter returns a C heap block, so it is copied into the string and freed on each
    // turn. A false return leaves the earlier entries filled, and callers then drop the whole
    // array.
    char* converted = ::unicodeToUtf8(texts[i]);
    if (converted == nullptr) return false;
    out[i] = converted;
    std::free(converted);
  }
  return true;
}

// Takes ownership of `utf8` and frees it even when the widening fails, so callers can pass a fetch
// result straight in. Null passes through as null.
wchar_t* toWideResult(char* utf8) {
  if (utf8 == nullptr) return nullptr;
  wchar_t* wide = ::utf8ToUnicode(utf8);
  std::free(utf8);
  return wide;
}

}  // namespace

PelmorFactory::PelmorFactory(const char* utf8DatabasePath) : extension(openExtension(utf8DatabasePath)) {}

PelmorFactory::PelmorFactory(const wchar_t* databasePath) {
  std::u16string utf16;
  try {
    if (databasePath == nullptr || !toUtf16(databasePath, utf16)) {
      // A null or unconvertible path still goes through openExtension, as a null path. The cast is
      // needed because a bare nullptr gives the template no character type to deduce.
      extension = openExtension(static_cast<const char16_t*>(nullptr));
      return;
    }
  } catch (...) {
    return;  // no memory for the path: no extension, as when allocating it fails
  }
  extension = openExtension(utf16.c_str());
}

// Copies share one extension through the shared pointer instead of opening the catalogue again; it
// is destroyed with its last owner.
PelmorFactory::PelmorFactory(const PelmorFactory& other) = default;

PelmorFactory& PelmorFactory::operator=(const PelmorFactory& other) = default;

PelmorFactory::~PelmorFactory() = default;

// The result is a C heap string for freeString, or null when an argument is null, no list comes
// back or something throws. Empty arguments are accepted and passed on.
char* PelmorFactory::fetchTransListUtf8(const char* sourceSystemId, const char* sourceSystemZn,
                                        const char* sourceVerticalSystemId,
                                        const char* sourceVerticalSystemZn, const char* sourceGeoidId,
                                        const char* targetSystemId, const char* targetSystemZn,
                                        const char* targetVerticalSystemId,
                                        const char* targetVerticalSystemZn, const char* targetGeoidId,
                                        const char* languageId) {
  const char* fields[] = {
      sourceSystemId, sourceSystemZn, sourceVerticalSystemId, sourceVerticalSystemZn, sourceGeoidId,
      targetSystemId, targetSystemZn, targetVerticalSystemId, targetVerticalSystemZn, targetGeoidId,
      languageId};
  for (const char* field : fields) {
    if (field == nullptr) return nullptr;
  }
  try {
    // All the values have the same type, so the compiler would not notice two swapped ones: this
    // order must match the member order of TransformationRequest.
    Scripts::TransformationRequest request{
        sourceSystemId, sourceSystemZn, sourceVerticalSystemId, sourceVerticalSystemZn, sourceGeoidId,
        targetSystemId, targetSystemZn, targetVerticalSystemId, targetVerticalSystemZn, targetGeoidId,
        languageId};
    return copyToCHeap(Scripts::buildTransformationList(extension.get(), request));
  } catch (...) {
    return nullptr;
  }
}

// Converts all arguments to UTF-8, runs the UTF-8 version and widens its answer, so both versions
// share one set of rules. The result is null if any step fails.
wchar_t* PelmorFactory::fetchTransList(const wchar_t* sourceSystemId, const wchar_t* sourceSystemZn,
                                       const wchar_t* sourceVerticalSystemId,
                                       const wchar_t* sourceVerticalSystemZn, const wchar_t* sourceGeoidId,
                                       const wchar_t* targetSystemId, const wchar_t* targetSystemZn,
                                       const wchar_t* targetVerticalSystemId,
                                       const wchar_t* targetVerticalSystemZn, const wchar_t* targetGeoidId,
                                       const wchar_t* languageId) {
  const wchar_t* const fields[11] = {
      sourceSystemId, sourceSystemZn, sourceVerticalSystemId, sourceVerticalSystemZn, sourceGeoidId,
      targetSystemId, targetSystemZn, targetVerticalSystemId, targetVerticalSystemZn, targetGeoidId,
      languageId};
  try {
    // The size must equal that of `fields`, since toUtf8 deduces a single N from both arrays. The
    // strings stay alive until the nested call has returned.
    std::string utf8[11];
    if (!toUtf8(fields, utf8)) return nullptr;
    return toWideResult(fetchTransListUtf8(utf8[0].c_str(), utf8[1].c_str(), utf8[2].c_str(), utf8[3].c_str(),
                                           utf8[4].c_str(), utf8[5].c_str(), utf8[6].c_str(), utf8[7].c_str(),
                                           utf8[8].c_str(), utf8[9].c_str(), utf8[10].c_str()));
  } catch (...) {
    return nullptr;
  }
}

char* PelmorFactory::fetchGeoidsUtf8(const char* verticalSystemId, const char* verticalSystemZn,
                                     const char* languageId) {
  if (verticalSystemId == nullptr || verticalSystemZn == nullptr || languageId == nullptr) return nullptr;
  try {
    // The extension pointer may be null here, after a failed opening, and is handed on as it is.
    return copyToCHeap(
        Scripts::buildGeoidList(extension.get(), verticalSystemId, verticalSystemZn, languageId));
  } catch (...) {
    return nullptr;
  }
}

wchar_t* PelmorFactory::fetchGeoids(const wchar_t* verticalSystemId, const wchar_t* verticalSystemZn,
                                    const wchar_t* languageId) {
  const wchar_t* const fields[3] = {verticalSystemId, verticalSystemZn, languageId};
  try {
    std::string utf8[3];
    if (!toUtf8(fields, utf8)) return nullptr;
    return toWideResult(fetchGeoidsUtf8(utf8[0].c_str(), utf8[1].c_str(), utf8[2].c_str()));
  } catch (...) {
    return nullptr;
  }
}

}  // namespace SpacialReferencing
