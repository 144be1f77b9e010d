#include "KeyboardCore/Validations/CKP4Validations.h"

#include <cmath>
#include <filesystem>

#include "Core/DataFormats/DegreeFormat.h"
#include "Core/DataFormats/NumberFormat.h"
#include "KeyboardCore/Converters/KeyboardTextStyle.h"
#include "KeyboardCore/Converters/TextNumbers.h"
#include "Utils/Paths/PathHelpers.h"

namespace KP4Keyboard {
namespace {

void Paint(CKP4TextBuffer& buffer, std::size_t index, bool ok) {
  if (index < buffer.Count()) buffer.At(index).style.colour = ok ? ValueTextColour() : ErrorTextColour();
}

std::size_t ValueEnd(const CKP4TextBuffer& buffer) { return buffer.Count() >= 2 ? buffer.Count() - 1 : 0; }

int Bound(int, double value) { return int(std::trunc(value)); }
double Bound(double, double value) { return value; }

int Read(int, const std::wstring& text) { return TextToInt(text); }
double Read(double, const std::wstring& text) { return TextToDouble(text); }

const std::size_t kOctets[] = {1, 3, 5, 7};

bool HoldsSeparator(const std::wstring& name) {
  return name.find_first_of(L"/\\") != std::wstring::npos;
}

// The folder is given with a trailing separator of either kind by the screens that save files;
// the name and the extension are joined to it with the host's separator.
std::filesystem::path JoinedPath(std::wstring folder, const std::wstring& name, const std::wstring& extension) {
  while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  const std::filesystem::path base = folder.empty() ? std::filesystem::path(L".") : std::filesystem::path(folder);
  return base / (name + extension);
}

void Refuse(CKP4TextBuffer& buffer, const wchar_t* message) {
  buffer.valid = false;
  buffer.message = message;
}

}  // namespace

const wchar_t* const kFileAlreadyExists = L"File name is already exist";
const wchar_t* const kInvalidFileName = L"Invalid file name";

template <class T>
void CKP4MinMaxValidation<T>::LiveCheck(CKP4TextBuffer& buffer) {
  if (!boundsRead) {
    boundsRead = true;
    DataFormats::NumberFormat format;
    format.FromString(buffer.format);
    hasMinimum = format.hasMinimum;
    minimum = Bound(T(), format.minimum);
    hasMaximum = format.hasMaximum;
    maximum = Bound(T(), format.maximum);
  }
  const std::size_t end = ValueEnd(buffer);
  const T value = Read(T(), buffer.Join(1, end));
  // NaN compares false both ways: "not below" would let it pass a lower bound.
  const bool belowMinimum = hasMinimum && !(value >= minimum);
  const bool aboveMaximum = hasMaximum && value > maximum;
  const bool ok = !belowMinimum && !aboveMaximum;
  for (std::size_t i = 1; i < end; ++i) Paint(buffer, i, ok);
  buffer.valid = ok;
}

template class CKP4MinMaxValidation<int>;
template class CKP4MinMaxValidation<double>;

void CKP4DegreeValidation::LiveCheck(CKP4TextBuffer& buffer) {
  if (buffer.Count() < 10) return;
  DataFormats::DegreeFormat format;
  format.FromString(buffer.format);
  maxDegrees = format.maxAbsValue;
  const int degrees = TextToInt(buffer.At(2).text);
  const int minutes = TextToInt(buffer.At(4).text);
  const double seconds = TextToDouble(buffer.Join(6, 9));
  bool ok = true;
  const bool secondsOk = seconds < 60.0;  // false for NaN as well
  Paint(buffer, 6, secondsOk);
  Paint(buffer, 8, secondsOk);
  ok = ok && secondsOk;
  const bool minutesOk = minutes < 60;
  Paint(buffer, 4, minutesOk);
  ok = ok && minutesOk;
  const bool degreesOk = degrees <= maxDegrees;
  Paint(buffer, 2, degreesOk);
  ok = ok && degreesOk;
  if (degrees == maxDegrees && (seconds > 0.0 || minutes > 0)) {
    for (std::size_t i : {2, 4, 6, 8}) Paint(buffer, i, false);
    ok = false;
  }
  buffer.valid = ok;
}

void CKP4IPValidation::LiveCheck(CKP4TextBuffer& buffer) {
  for (std::size_t octet : kOctets) {
    if (octet >= buffer.Count()) return;
    const bool typing = buffer.current == int(octet) && buffer.cursor <= 2;
    if (TextToInt(buffer.At(octet).text) >= 255 && !typing) buffer.At(octet).text = L"255";
  }
}

void CKP4IPValidation::FinalCheck(CKP4TextBuffer& buffer) {
  // An octet is never an error: above 255, or without digits, it is 255; the address is stored.
  for (std::size_t octet : kOctets) {
    if (octet >= buffer.Count()) break;
    const int value = TextToInt(buffer.At(octet).text);
    buffer.At(octet).text = value >= 255 ? std::wstring(L"255") : std::to_wstring(value);
  }
}

void CKP4FileExistenceValidation::FinalCheck(CKP4TextBuffer& buffer) {
  const std::wstring name = buffer.Count() > 1 ? buffer.At(1).text : std::wstring();
  // Only a name that could leave the folder is refused: one holding a separator. Dots alone never do, as the extension follows them ("..", "a..b" name "...ini" and
  // "a..b.ini" in the folder), nor does an empty name (".ini").
  if (HoldsSeparator(name)) {
    Refuse(buffer, kInvalidFileName);
    return;
  }
  const std::filesystem::path path = JoinedPath(folder_, name, extension_);
  // Taken means a file that can be read: a folder of that name does not count.
  if (Util::FileExists(path.wstring().c_str())) {
    Refuse(buffer, kFileAlreadyExists);
    return;
  }
  buffer.valid = true;
}

}  // namespace KP4Keyboard
