#pragma once
// The read-only summary of the settings stored in one of the Fn groups "F1" to "F5", in three
// columns (receiver, data links, communication). The same row code serves two forms: the screen
// form lays each row out as a caption/value cell on a screen's builder, the collect form appends
// caption/value pairs to a list and makes no control (the help-desk device report).
//
// Most rows read the Fn group's stored values; the few reads the columns mark as "in force" read
// the group in use, so a summary of another group than the one in use mixes the two on purpose.
// A SIM PIN is only ever shown as asterisks, on screen and in the collected list alike.

#include <string>
#include <utility>
#include <vector>

#include "Localization/TranslatedText.h"

class ScreenBuilder;
namespace StylesGen {
class IStyle;
}

namespace FnScreen {

struct SummaryItem {
  std::wstring caption;  // as shown; empty for rows without caption
  std::wstring value;
  bool operator==(const SummaryItem& other) const { return caption == other.caption && value == other.value; }
};

using SummaryItems = std::vector<SummaryItem>;

// Column mask bits of Collect.
constexpr int kReceiverColumn = 1;
constexpr int kDataLinkColumn = 2;
constexpr int kCommunicationColumn = 4;
constexpr int kAllColumns = kReceiverColumn | kDataLinkColumn | kCommunicationColumn;

class SummaryBuilder {
 public:
  // Screen form: captions are followed by the translated ":".
  SummaryBuilder(ScreenBuilder& builder, const StylesGen::IStyle& style);
  // Collect form: plain captions.
  SummaryBuilder();

  // Lays the three columns out on the screen builder for group `fnIndex` (0 "F1" ... 4 "F5",
  // anything else "F1"). GUI thread; once, while the owning screen is being built.
  void BuildAll(int fnIndex);
  // Empties `items`, then appends the rows of the columns in `columnMask`, column after column.
  // Creates no control; the Fn index stays as it is.
  void Collect(int columnMask, SummaryItems& items);

  void SetFnIndex(int fnIndex) { fnIndex_ = fnIndex; }
  std::wstring GetGroupName() const;

  // Row operations of the columns.
  void AddRow(const Localization::TranslatedText& caption, const std::wstring& value);
  void AddTextRow(const Localization::TranslatedText& caption, const Localization::TranslatedText& value);
  void AddSettingRow(const Localization::TranslatedText& caption, const std::string& settingId);
  void AddSettingPairRow(const Localization::TranslatedText& caption, const std::string& firstId,
                         const std::string& secondId);
  static void AppendText(std::wstring& value, const std::wstring& text, const std::wstring& separator);
  void AppendSettingText(std::wstring& value, const std::string& settingId, const std::wstring& separator);
  Localization::TranslatedText MakeCaption(const Localization::TranslatedText& text) const;
  std::wstring GetGroupValueText(const std::string& settingId) const;
  bool IsGroupValue(const std::string& settingId, const std::wstring& text) const;
  bool IsGroupValueOn(const std::string& settingId) const;
  std::wstring GetDisplayText(const std::string& settingId) const;

  // The three columns (their rows in SummaryColumns.cpp).
  void BuildReceiverColumn();
  void BuildDataLinkColumn();
  void BuildCommunicationColumn();

 private:
  void BuildColumn(int alignment, void (SummaryBuilder::*column)());
  // Row helpers of the columns.
  Localization::TranslatedText Caption(const wchar_t* text) const;
  void AddTrackRow();
  void AddCameraRow(const wchar_t* caption, const char* takePicture, const char* internal, const char* card);
  void AddRecordingRows();
  void AddSpectrumRow();
  void AddMountingRows();
  void AddAcceptRow();
  void AddDurationRow();
  void AddModemBlock(const wchar_t* caption, const char* transmitFormat, const char* receiveFormat, bool uhf);
  void AddSimPinRow();
  void AddAddressBlock(const wchar_t* caption, const std::string& prefix);

  ScreenBuilder* builder_ = nullptr;
  const StylesGen::IStyle* style_ = nullptr;
  int fnIndex_ = 0;
  int captionStyle_ = 0;
  SummaryItems* items_ = nullptr;
};

// The value text with every character replaced by an asterisk; an empty text stays empty.
std::wstring MaskSecret(const std::wstring& text);

// What the help-desk device report carries: every column of group "F1", UTF-8.
std::vector<std::pair<std::string, std::string>> CollectReportPairs();

}  // namespace FnScreen
