#pragma once
// Key layouts as data: key descriptions (a label or an image key with its id, look, size in key
// units, spaces and switch), the rows of a key set, and the layout ids and keyboard languages.
// Key ids are wide texts (one code point per character); the kit border converts them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

namespace KP4Keyboard {

using KeyColour = std::array<std::uint8_t, 4>;  // red, green, blue, opacity

constexpr KeyColour kWhiteKey{255, 255, 255, 255};
constexpr KeyColour kBlackKey{0, 0, 0, 255};

// Keyboard language numbers a switch carries.
enum KeyboardLanguage { kNoLanguage = 0, kRussian = 1, kGerman = 2, kPolish = 3, kCzech = 4 };

struct CKP4KeySwitch {
  int targetLayout = 0;  // 0: the key switches nothing
  std::wstring counterpartKeyId;
  int language = kNoLanguage;
  bool operator==(const CKP4KeySwitch& other) const {
    return targetLayout == other.targetLayout && counterpartKeyId == other.counterpartKeyId &&
           language == other.language;
  }
};

enum KeyKind { kSimpleKey = 0, kLabelKey = 1, kImageKey = 2 };

struct CKP4SimpleKeyDescription {
  CKP4SimpleKeyDescription(std::wstring keyId, KeyColour colour, float width, float height, float spaceAfter,
                           float spaceBefore)
      : keyId(std::move(keyId)), width(width), height(height), spaceAfter(spaceAfter), spaceBefore(spaceBefore),
        colour(colour) {}
  virtual ~CKP4SimpleKeyDescription() = default;
  CKP4SimpleKeyDescription* SetSwitch(int target, const std::wstring& counterpart, int language) {
    keySwitch = {target, counterpart, language};
    return this;
  }

  int kind = kSimpleKey;
  std::wstring keyId;
  float width;
  float height;
  float spaceAfter;
  float spaceBefore;
  KeyColour colour;
  CKP4KeySwitch keySwitch;
};

struct CKP4LabelKeyDescription : CKP4SimpleKeyDescription {
  CKP4LabelKeyDescription(std::wstring label, std::wstring keyId, KeyColour colour = kWhiteKey, float width = 1,
                          float height = 1, float spaceAfter = 0, float spaceBefore = 0);
  // The label follows from the key id ("clear" shows "Clr", ...).
  CKP4LabelKeyDescription(std::wstring keyId, KeyColour colour, float width = 1, float height = 1,
                          float spaceAfter = 0, float spaceBefore = 0);
  std::wstring label;
};

struct CKP4ImageKeyDescription : CKP4SimpleKeyDescription {
  CKP4ImageKeyDescription(int imageId, std::wstring keyId, KeyColour colour = kWhiteKey, float width = 1,
                          float height = 1, float spaceAfter = 0, float spaceBefore = 0);
  // The image follows from the key id ("left" 401, ...; 0 for others).
  CKP4ImageKeyDescription(std::wstring keyId, KeyColour colour, float width = 1, float height = 1,
                          float spaceAfter = 0, float spaceBefore = 0);
  int imageId;
  int selectedImageId;
};

std::wstring AutomaticLabel(const std::wstring& keyId);
int AutomaticImage(const std::wstring& keyId);

// Rows of keys, row 0 at the top. The set owns its descriptions and destroys them with itself; the
// rows hold plain pointers and never delete.
class CKP4KeySet {
 public:
  using Row = std::vector<CKP4SimpleKeyDescription*>;
  CKP4KeySet() = default;
  CKP4KeySet(const CKP4KeySet&) = delete;
  CKP4KeySet& operator=(const CKP4KeySet&) = delete;
  ~CKP4KeySet();

  std::vector<Row> rows;

  // The first key with the id, null when there is none.
  const CKP4SimpleKeyDescription* Find(const std::wstring& keyId) const;
  std::size_t KeyCount() const;
};

using KeySetPtr = boost::shared_ptr<CKP4KeySet>;

// A new empty key set (no rows) in place of what the pointer held.
void ResetKeySet(KeySetPtr& keySet);

// Layout ids.
enum LayoutId {
  kLayoutEmpty = 1,
  kLayoutDigits = 2,
  kLayoutSignedDigits = 3,
  kLayoutLatinLower = 4,
  kLayoutLatinOneShot = 5,
  kLayoutLatinCapitals = 6,
  kLayoutSymbols = 7,
  kLayoutMoreSymbols = 8,
  kLayoutNationalLower = 9,
  kLayoutNationalOneShot = 10,
  kLayoutNationalCapitals = 11,
  kLayoutNationalSymbols = 12,
  kLayoutNationalMoreSymbols = 13,
  kLayoutKeepCurrent = 14,
};

// The key set of a layout id under the user-interface language ("Stng/Common/Language/Language"):
// "ru-RU", "de-DE", "pl-PL" and "cs-CZ" choose their national sets for ids 9 to 13; any other
// language takes the keyboard language passed in, and without one the language page. Id 14 builds
// the last id built again. Never fails: an id without a layout gives the empty set.
KeySetPtr CreateKeySet(int layoutId, int language);
// The same with the user-interface language given (empty: none).
KeySetPtr CreateKeySetFor(int layoutId, int language, const std::wstring& userLanguage);
int GetLastLayoutId();

}  // namespace KP4Keyboard
