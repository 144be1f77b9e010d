/*
 * Stores the texts of one choice, turning a null name into an empty string so that GetName has
 * text to return.
 */
#include "Settings/Views/ValueEnumerator.h"

namespace Settings {

ValueEnumerator::ValueEnumerator(const wchar_t* name, int unitKind, const std::wstring& caption,
                                 const std::wstring& parentCaption)
    : name_(name ? name : L""), unitKind_(unitKind), caption_(caption), parentCaption_(parentCaption) {}

}  // namespace Settings
