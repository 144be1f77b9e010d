#include "KeyboardCore/Keys/CKP4KeySet.h"

namespace KP4Keyboard {

CKP4LabelKeyDescription::CKP4LabelKeyDescription(std::wstring label, std::wstring keyId, KeyColour colour, float width,
                                                 float height, float spaceAfter, float spaceBefore)
    : CKP4SimpleKeyDescription(std::move(keyId), colour, width, height, spaceAfter, spaceBefore),
      label(std::move(label)) {
  kind = kLabelKey;
}

CKP4LabelKeyDescription::CKP4LabelKeyDescription(std::wstring keyId, KeyColour colour, float width, float height,
                                                 float spaceAfter, float spaceBefore)
    : CKP4LabelKeyDescription(AutomaticLabel(keyId), keyId, colour, width, height, spaceAfter, spaceBefore) {}

CKP4ImageKeyDescription::CKP4ImageKeyDescription(int image, std::wstring keyId, KeyColour colour, float width,
                                                 float height, float spaceAfter, float spaceBefore)
    : CKP4SimpleKeyDescription(std::move(keyId), colour, width, height, spaceAfter, spaceBefore), imageId(image),
      selectedImageId(image) {
  kind = kImageKey;
}

CKP4ImageKeyDescription::CKP4ImageKeyDescription(std::wstring keyId, KeyColour colour, float width, float height,
                                                 float spaceAfter, float spaceBefore)
    : CKP4ImageKeyDescription(AutomaticImage(keyId), keyId, colour, width, height, spaceAfter, spaceBefore) {}

std::wstring AutomaticLabel(const std::wstring& keyId) {
  static const std::pair<const wchar_t*, const wchar_t*> kLabels[] = {
      {L"clear", L"Clr"}, {L"esc", L"Esc"},           {L"space", L"Space"}, {L"done", L"Done"},
      {L"switchToSymbols", L"# + ="}, {L"switchToNumpad", L"123"}, {L"insert", L"Ins"},
  };
  for (const auto& [id, label] : kLabels)
    if (keyId == id) return label;
  return keyId;
}

int AutomaticImage(const std::wstring& keyId) {
  static const std::pair<const wchar_t*, int> kImages[] = {
      {L"left", 401}, {L"right", 402}, {L"delete", 404}, {L"changeLanguage", 407}};
  for (const auto& [id, image] : kImages)
    if (keyId == id) return image;
  return 0;
}

CKP4KeySet::~CKP4KeySet() {
  for (Row& row : rows)
    for (CKP4SimpleKeyDescription* key : row) delete key;
}

const CKP4SimpleKeyDescription* CKP4KeySet::Find(const std::wstring& keyId) const {
  for (const Row& row : rows)
    for (const CKP4SimpleKeyDescription* key : row)
      if (key && key->keyId == keyId) return key;
  return nullptr;
}

std::size_t CKP4KeySet::KeyCount() const {
  std::size_t count = 0;
  for (const Row& row : rows) count += row.size();
  return count;
}

void ResetKeySet(KeySetPtr& keySet) { keySet = KeySetPtr(new CKP4KeySet()); }

}  // namespace KP4Keyboard
