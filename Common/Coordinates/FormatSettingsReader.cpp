/*
 * Keeps one process-wide settings reader behind a mutex and hands it out by shared pointer, so a
 * reader still in use outlives its replacement.
 */
#include "Coordinates/IFormatSettingsReader.h"

#include <mutex>

namespace CS {
namespace {

class DefaultFormatSettings : public IFormatSettingsReader {
 public:
  std::wstring CoordinateFormat() const override { return L"ANGLE_DMS"; }
  std::wstring DistanceUnit() const override { return L"LENGTH_METRIC"; }
  std::wstring Language() const override { return L"en-US"; }
};

std::mutex& ReaderMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<const IFormatSettingsReader>& InstalledReader() {
  static std::shared_ptr<const IFormatSettingsReader> reader;
  return reader;
}

}  // namespace

void SetFormatSettingsReader(std::shared_ptr<const IFormatSettingsReader> reader) {
  std::lock_guard<std::mutex> lock(ReaderMutex());
  InstalledReader() = std::move(reader);
}

std::shared_ptr<const IFormatSettingsReader> GetFormatSettingsReader() {
  std::lock_guard<std::mutex> lock(ReaderMutex());
  // With none installed, or after a null was set, the metric en-US default is made under the same
  // lock and stays until replaced.
  if (!InstalledReader()) InstalledReader() = std::make_shared<DefaultFormatSettings>();
  return InstalledReader();
}

}  // namespace CS
