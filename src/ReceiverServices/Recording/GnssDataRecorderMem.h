#pragma once
// Recording into file a of the board's own memory: the board writes the file, on command.

#include "ReceiverServices/Recording/GnssDataRecorderBase.h"

namespace WQRM {

class GnssDataRecorderMem : public GnssDataRecorderBase {
 public:
  static constexpr std::size_t kLongestName = 31;
  static constexpr std::size_t kHeadBytes = 20;
  static constexpr std::size_t kTailBytes = 11;

  using GnssDataRecorderBase::GnssDataRecorderBase;

  // False at the first write the board refuses (the steps done stay), and for a name the board
  // cannot take as one file name.
  bool Start(const std::wstring& name, bool useCurrentMessages, double period, int rotationPeriod,
             const std::vector<std::string>& eventTexts) override;
  void Stop() override;
  std::int32_t GetFileSize() override { return ReadPolledInt(kFileSizePath); }
  std::int32_t GetEpochCount() override { return ReadPolledInt(kFileEpochsPath); }

  // UTF-8; longer than 31 bytes: the first 20 and the last 11.
  static std::string ShortenName(const std::wstring& name);
  // The first 20 bytes in UTF-8 (the whole name when shorter).
  static std::string RotationPrefix(const std::wstring& name);

 private:
  bool Write(const char* path, const std::string& value);
  void SendEventMarks(const std::vector<std::string>& eventTexts);

  bool rotation_ = false;
};

}  // namespace WQRM
