#pragma once
// The validations of numbers (range from the value format), angles in degrees, minutes and
// seconds, IP addresses and names of settings files. They read the fragments by the positions the
// converters build: 0 the label, the last the unit, the value between.

#include <string>

#include "KeyboardCore/Validations/CKP4ITextValidation.h"

namespace KP4Keyboard {

// The bounds come from the buffer's format ("minValue=", "maxValue=", "VER03:maxAbsValue=") at the
// first live check and stay for the life of the validation; integer bounds are cut toward zero.
template <class T>
class CKP4MinMaxValidation : public CKP4WithoutValidation {
 public:
  void LiveCheck(CKP4TextBuffer& buffer) override;

  T minimum = 0;
  T maximum = 0;
  bool hasMinimum = false;
  bool hasMaximum = false;
  bool boundsRead = false;
};

extern template class CKP4MinMaxValidation<int>;
extern template class CKP4MinMaxValidation<double>;

class CKP4DegreeValidation : public CKP4WithoutValidation {
 public:
  void LiveCheck(CKP4TextBuffer& buffer) override;

  int maxDegrees = 360;
};

// While typing, an octet of 255 or more (or no number) becomes "255" once the cursor has left it.
// On accept such an octet is "255" as well and the others are written plainly ("007" becomes "7",
// "+5" becomes "5"); an address is never refused.
class CKP4IPValidation : public CKP4WithoutValidation {
 public:
  void LiveCheck(CKP4TextBuffer& buffer) override;
  void FinalCheck(CKP4TextBuffer& buffer) override;
};

extern const wchar_t* const kFileAlreadyExists;  // "File name is already exist"
extern const wchar_t* const kInvalidFileName;    // "Invalid file name"

// The name typed (fragment 1) names a file folder/name+extension that must not exist yet. A name
// that could leave the folder (one holding a separator) is refused with "Invalid file name".
class CKP4FileExistenceValidation : public CKP4WithoutValidation {
 public:
  void SetFolderAndExtension(const std::wstring& folder, const std::wstring& extension) {
    folder_ = folder;
    extension_ = extension;
  }
  void FinalCheck(CKP4TextBuffer& buffer) override;

 private:
  std::wstring folder_;
  std::wstring extension_;
};

}  // namespace KP4Keyboard
