#pragma once
// One builder per key layout, under the names by which the layout selection, the national
// layouts and the calculator screen build them. Each puts a new key set into the pointer it is
// given, fills it from the layout's table (KeyLayouts.txt) and returns it. The two top-rows
// builders give rows 0 and 1 of a symbol page with rows 2 and 3 empty; the symbol pages of every
// language are those rows and their own rows 2 and 3.

#include "KeyboardCore/Keys/CKP4KeySet.h"

namespace KP4Keyboard {

// Language-independent layouts 2 to 8.
KeySetPtr CreateDigitPadKeySet(KeySetPtr& keySet);
KeySetPtr CreateSignedDigitPadKeySet(KeySetPtr& keySet);
KeySetPtr CreateLowerCaseKeySet(KeySetPtr& keySet);
KeySetPtr CreateOneShotCapitalsKeySet(KeySetPtr& keySet);
KeySetPtr CreateCapitalsKeySet(KeySetPtr& keySet);
KeySetPtr CreateNumbersAndSymbolsTopRows(KeySetPtr& keySet);
KeySetPtr CreateMoreSymbolsTopRows(KeySetPtr& keySet);
KeySetPtr CreateNumbersAndSymbolsKeySet(KeySetPtr& keySet);
KeySetPtr CreateMoreSymbolsKeySet(KeySetPtr& keySet);

// National layouts 9 to 13: lower case, one-shot capitals, capitals, numbers and symbols, more
// symbols.
KeySetPtr CreateRussianLowerCaseKeySet(KeySetPtr& keySet);
KeySetPtr CreateRussianOneShotCapitalsKeySet(KeySetPtr& keySet);
KeySetPtr CreateRussianCapitalsKeySet(KeySetPtr& keySet);
KeySetPtr CreateRussianNumbersAndSymbolsKeySet(KeySetPtr& keySet);
KeySetPtr CreateRussianMoreSymbolsKeySet(KeySetPtr& keySet);
KeySetPtr CreateGermanLowerCaseKeySet(KeySetPtr& keySet);
KeySetPtr CreateGermanOneShotCapitalsKeySet(KeySetPtr& keySet);
KeySetPtr CreateGermanCapitalsKeySet(KeySetPtr& keySet);
KeySetPtr CreateGermanNumbersAndSymbolsKeySet(KeySetPtr& keySet);
KeySetPtr CreateGermanMoreSymbolsKeySet(KeySetPtr& keySet);
KeySetPtr CreatePolishLowerCaseKeySet(KeySetPtr& keySet);
KeySetPtr CreatePolishOneShotCapitalsKeySet(KeySetPtr& keySet);
KeySetPtr CreatePolishCapitalsKeySet(KeySetPtr& keySet);
KeySetPtr CreatePolishNumbersAndSymbolsKeySet(KeySetPtr& keySet);
KeySetPtr CreatePolishMoreSymbolsKeySet(KeySetPtr& keySet);
KeySetPtr CreateCzechLowerCaseKeySet(KeySetPtr& keySet);
KeySetPtr CreateCzechOneShotCapitalsKeySet(KeySetPtr& keySet);
KeySetPtr CreateCzechCapitalsKeySet(KeySetPtr& keySet);
KeySetPtr CreateCzechNumbersAndSymbolsKeySet(KeySetPtr& keySet);
KeySetPtr CreateCzechMoreSymbolsKeySet(KeySetPtr& keySet);

// The page of language keys shown for layouts 9 to 13 when no keyboard language applies, and the
// calculator screen's keys.
KeySetPtr CreateLanguagePageKeySet(KeySetPtr& keySet);
KeySetPtr CreateCalculatorKeySet(KeySetPtr& keySet);

// The builder of a layout id (2 to 13) in a keyboard language; null for an id without one, and
// for 9 to 13 in a language without national layouts.
using KeySetBuilder = KeySetPtr (*)(KeySetPtr&);
KeySetBuilder KeySetBuilderOf(int layoutId, int language);

}  // namespace KP4Keyboard
