/*
 * Turns a layout id and a keyboard language into a key set through plain functions that have both
 * values fixed inside them. A named builder passes its pair to the table, and a shared helper puts
 * the result, or four empty rows, into the caller's pointer. The lookup at the end goes from an id
 * and a language to a builder's address, so a caller can choose at run time and call later. The
 * only state kept here is that lookup's map; the key sets belong to the callers.
 */
#include "KeyboardCore/layouts/KeySetBuilders.h"

#include <map>
#include <utility>

#include "KeyboardCore/layouts/KeyLayoutTable.h"

namespace KP4Keyboard {
namespace {

// The table holds every layout these builders name; one it lacked would give four empty rows.
KeySetPtr Fill(KeySetPtr& keySet, KeySetPtr built) {
  // A null result means the table has no such entry. Otherwise the caller's pointer takes over the
  // new set and lets go of the one it held, which lives on if another pointer shares it.
  if (built) {
    keySet = std::move(built);
  } else {
    // The pointer may be null or share its set with another holder, so it needs a new set before
    // the resize; resizing the old one would change it for that holder too.
    ResetKeySet(keySet);
    // Four rows, as in a table layout, so that code indexing rows 0 to 3 works on the fallback as
    // well.
    keySet->rows.resize(4);
  }
  // The returned pointer and the caller's pointer share one key set, so a change made through
  // either shows in both.
  return keySet;
}

// The set is built before the caller's pointer is touched, so an exception from the table leaves
// that pointer as it was.
KeySetPtr FromTable(KeySetPtr& keySet, int layoutId, int language) {
  return Fill(keySet, BuildFromTable(layoutId, language));
}

}  // namespace

KeySetPtr CreateDigitPadKeySet(KeySetPtr& keySet) { return FromTable(keySet, kLayoutDigits, kNoLanguage); }
KeySetPtr CreateSignedDigitPadKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutSignedDigits, kNoLanguage);
}
KeySetPtr CreateLowerCaseKeySet(KeySetPtr& keySet) { return FromTable(keySet, kLayoutLatinLower, kNoLanguage); }
KeySetPtr CreateOneShotCapitalsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutLatinOneShot, kNoLanguage);
}
KeySetPtr CreateCapitalsKeySet(KeySetPtr& keySet) { return FromTable(keySet, kLayoutLatinCapitals, kNoLanguage); }
// Goes through the top-rows call instead of the full layout, so the caller must add rows 2 and 3
// itself. As a partial page it is left out of the map in KeySetBuilderOf.
KeySetPtr CreateNumbersAndSymbolsTopRows(KeySetPtr& keySet) {
  return Fill(keySet, BuildTopRowsFromTable(kLayoutSymbols));
}
KeySetPtr CreateMoreSymbolsTopRows(KeySetPtr& keySet) {
  return Fill(keySet, BuildTopRowsFromTable(kLayoutMoreSymbols));
}
KeySetPtr CreateNumbersAndSymbolsKeySet(KeySetPtr& keySet) { return FromTable(keySet, kLayoutSymbols, kNoLanguage); }
KeySetPtr CreateMoreSymbolsKeySet(KeySetPtr& keySet) { return FromTable(keySet, kLayoutMoreSymbols, kNoLanguage); }

// The language is fixed here and in the national builders below, which lets them share the
// one-argument signature of KeySetBuilder with the Latin ones.
KeySetPtr CreateRussianLowerCaseKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalLower, kRussian);
}
KeySetPtr CreateRussianOneShotCapitalsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalOneShot, kRussian);
}
KeySetPtr CreateRussianCapitalsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalCapitals, kRussian);
}
KeySetPtr CreateRussianNumbersAndSymbolsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalSymbols, kRussian);
}
KeySetPtr CreateRussianMoreSymbolsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalMoreSymbols, kRussian);
}

KeySetPtr CreateGermanLowerCaseKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalLower, kGerman);
}
KeySetPtr CreateGermanOneShotCapitalsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalOneShot, kGerman);
}
KeySetPtr CreateGermanCapitalsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalCapitals, kGerman);
}
KeySetPtr CreateGermanNumbersAndSymbolsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalSymbols, kGerman);
}
KeySetPtr CreateGermanMoreSymbolsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalMoreSymbols, kGerman);
}

KeySetPtr CreatePolishLowerCaseKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalLower, kPolish);
}
KeySetPtr CreatePolishOneShotCapitalsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalOneShot, kPolish);
}
KeySetPtr CreatePolishCapitalsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalCapitals, kPolish);
}
KeySetPtr CreatePolishNumbersAndSymbolsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalSymbols, kPolish);
}
KeySetPtr CreatePolishMoreSymbolsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalMoreSymbols, kPolish);
}

KeySetPtr CreateCzechLowerCaseKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalLower, kCzech);
}
KeySetPtr CreateCzechOneShotCapitalsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalOneShot, kCzech);
}
KeySetPtr CreateCzechCapitalsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalCapitals, kCzech);
}
KeySetPtr CreateCzechNumbersAndSymbolsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalSymbols, kCzech);
}
KeySetPtr CreateCzechMoreSymbolsKeySet(KeySetPtr& keySet) {
  return FromTable(keySet, kLayoutNationalMoreSymbols, kCzech);
}

// The language page and the calculator have ids above the 2 to 13 range and no entry in
// KeySetBuilderOf, so they are reached by calling these builders by name.
KeySetPtr CreateLanguagePageKeySet(KeySetPtr& keySet) { return FromTable(keySet, kLanguagePage, kNoLanguage); }
KeySetPtr CreateCalculatorKeySet(KeySetPtr& keySet) { return FromTable(keySet, kCalculatorKeys, kNoLanguage); }

KeySetBuilder KeySetBuilderOf(int layoutId, int language) {
  // Filled once, on the first call, and constant afterwards. A new layout needs an entry here as
  // well as its builder, or the lookup answers null for it.
  static const std::map<std::pair<int, int>, KeySetBuilder> kBuilders = {
      {{kLayoutDigits, kNoLanguage}, &CreateDigitPadKeySet},
      {{kLayoutSignedDigits, kNoLanguage}, &CreateSignedDigitPadKeySet},
      {{kLayoutLatinLower, kNoLanguage}, &CreateLowerCaseKeySet},
      {{kLayoutLatinOneShot, kNoLanguage}, &CreateOneShotCapitalsKeySet},
      {{kLayoutLatinCapitals, kNoLanguage}, &CreateCapitalsKeySet},
      {{kLayoutSymbols, kNoLanguage}, &CreateNumbersAndSymbolsKeySet},
      {{kLayoutMoreSymbols, kNoLanguage}, &CreateMoreSymbolsKeySet},
      {{kLayoutNationalLower, kRussian}, &CreateRussianLowerCaseKeySet},
      {{kLayoutNationalOneShot, kRussian}, &CreateRussianOneShotCapitalsKeySet},
      {{kLayoutNationalCapitals, kRussian}, &CreateRussianCapitalsKeySet},
      {{kLayoutNationalSymbols, kRussian}, &CreateRussianNumbersAndSymbolsKeySet},
      {{kLayoutNationalMoreSymbols, kRussian}, &CreateRussianMoreSymbolsKeySet},
      {{kLayoutNationalLower, kGerman}, &CreateGermanLowerCaseKeySet},
      {{kLayoutNationalOneShot, kGerman}, &CreateGermanOneShotCapitalsKeySet},
      {{kLayoutNationalCapitals, kGerman}, &CreateGermanCapitalsKeySet},
      {{kLayoutNationalSymbols, kGerman}, &CreateGermanNumbersAndSymbolsKeySet},
      {{kLayoutNationalMoreSymbols, kGerman}, &CreateGermanMoreSymbolsKeySet},
      {{kLayoutNationalLower, kPolish}, &CreatePolishLowerCaseKeySet},
      {{kLayoutNationalOneShot, kPolish}, &CreatePolishOneShotCapitalsKeySet},
      {{kLayoutNationalCapitals, kPolish}, &CreatePolishCapitalsKeySet},
      {{kLayoutNationalSymbols, kPolish}, &CreatePolishNumbersAndSymbolsKeySet},
      {{kLayoutNationalMoreSymbols, kPolish}, &CreatePolishMoreSymbolsKeySet},
      {{kLayoutNationalLower, kCzech}, &CreateCzechLowerCaseKeySet},
      {{kLayoutNationalOneShot, kCzech}, &CreateCzechOneShotCapitalsKeySet},
      {{kLayoutNationalCapitals, kCzech}, &CreateCzechCapitalsKeySet},
      {{kLayoutNationalSymbols, kCzech}, &CreateCzechNumbersAndSymbolsKeySet},
      {{kLayoutNationalMoreSymbols, kCzech}, &CreateCzechMoreSymbolsKeySet},
  };
  // The range test relies on the national ids 9 to 13 being consecutive, with lower case first and
  // more symbols last.
  const bool national = layoutId >= kLayoutNationalLower && layoutId <= kLayoutNationalMoreSymbols;
  // Outside that range the language is dropped: (kLayoutSymbols, kGerman) is looked up as
  // (kLayoutSymbols, kNoLanguage) and finds the common page. A national id keeps its language, so
  // with kNoLanguage it matches no entry.
  const auto found = kBuilders.find({layoutId, national ? language : kNoLanguage});
  // Callers must test for null before calling through the pointer.
  return found == kBuilders.end() ? nullptr : found->second;
}

}  // namespace KP4Keyboard
