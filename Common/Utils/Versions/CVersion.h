#pragma once
// The four-part version number of the system (major.minor.build.revision). A part of -1 is not
// set; a version is valid when all four parts are set. Versions are read from "version.txt"
// texts (Parse) and from device replies such as "Version: 1.2.3.4 ..." (ParseDigits).
//
// Ordering: an unset version sorts before every version, another unset one included, and equals
// nothing, itself included. Containers keyed by versions should hold valid versions only.

#include <string>

namespace Util {

class CVersion {
 public:
  CVersion() = default;
  CVersion(int major, int minor, int build, int revision)
      : major_(major), minor_(minor), build_(build), revision_(revision) {}
  explicit CVersion(const std::wstring& text) { Parse(text); }
  // Not virtual, so the table of virtual operations starts with GetMajor. Nothing derives from
  // this class.
  ~CVersion() = default;
  CVersion(const CVersion&) = default;
  CVersion& operator=(const CVersion&) = default;

  virtual int GetMajor() const { return major_; }
  virtual int GetMinor() const { return minor_; }
  virtual int GetBuild() const { return build_; }
  virtual int GetRevision() const { return revision_; }
  virtual bool IsValid() const;
  virtual bool IsZero() const;
  // Set parts compare as unsigned 32-bit numbers, so a negative part sorts after positive ones.
  virtual bool operator<(const CVersion& other) const;
  virtual bool operator==(const CVersion& other) const;
  virtual bool operator!=(const CVersion& other) const { return !(*this == other); }
  // "major.minor.build.revision"; an unset part prints as -1.
  virtual std::wstring ToString() const;
  // Four numbers separated by "." or "," in any mix; fewer than three separators or nothing
  // after the third leave the version unset. A part without digits reads as 0; a part of
  // 2147483647 or beyond 32 bits becomes -1.
  virtual void Parse(const std::wstring& text);
  // The first four runs of decimal digits anywhere in the text; fewer leave the version unset.
  virtual void ParseDigits(const std::wstring& text);

  void Reset() { major_ = minor_ = build_ = revision_ = -1; }

 private:
  int major_ = -1;
  int minor_ = -1;
  int build_ = -1;
  int revision_ = -1;
};

}  // namespace Util
