#include "PelmorLib/PelmorBase.h"

#include <string>

#include "core/TextCodec.h"

namespace SpacialReferencing {
namespace {

struct DataPath {
  std::wstring wide;
  std::string utf8;
};

DataPath& dataPath() {
  static DataPath path;
  return path;
}

}  // namespace

PelmorBase::PelmorBase() : refCount_(0) {}

PelmorBase::PelmorBase(const PelmorBase&) : refCount_(0) {}

PelmorBase& PelmorBase::operator=(const PelmorBase&) { return *this; }

PelmorBase::~PelmorBase() = default;

void PelmorBase::AddRef() { refCount_.fetch_add(1, std::memory_order_relaxed); }

void PelmorBase::Release() {
  // Only the call that takes the count below 1 sees a previous value of 1 or less, so exactly one
  // balanced Release deletes the object.
  if (refCount_.fetch_sub(1, std::memory_order_acq_rel) <= 1) delete this;
}

void PelmorBase::SetDataPath(const wchar_t* folder) {
  DataPath& path = dataPath();
  path.wide = folder != nullptr ? folder : L"";
  path.utf8 = Text::wideToUtf8Replacing(path.wide);
}

void PelmorBase::SetDataPathUtf8(const char* folder) {
  DataPath& path = dataPath();
  path.utf8 = folder != nullptr ? folder : "";
  if (!Text::utf8ToWide(path.utf8, path.wide)) path.wide.clear();
}

const wchar_t* PelmorBase::GetDataPath() { return dataPath().wide.c_str(); }

const char* PelmorBase::GetDataPathUtf8() { return dataPath().utf8.c_str(); }

}  // namespace SpacialReferencing
