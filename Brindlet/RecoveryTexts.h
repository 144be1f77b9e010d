/*
 * Fixed texts for the status and instruction reports of a run and its checks.
 */
#pragma once
// The texts a run shows, as the device's recovery procedure documents them.

namespace Brindlet::Texts {

constexpr const char* kFormatting = "Formatting...";
// Also shown when a tool is missing or the boot file cannot be copied.
constexpr const char* kFormattingFailed = "Error: Formatting failed!";
constexpr const char* kBootableFailed = "Error: Partition bootable failed!";
constexpr const char* kWritingImage = "Writing Image...";
constexpr const char* kRecoveryFailed = "Error: microSD image recovery failed!";
constexpr const char* kSuccess = "Recovery microSD card created successfully!";
// The CR LF is part of the text; machine output escapes it to stay on one line.
constexpr const char* kInsertCard =
    "Insert microSD card into Orvante-QX and press Power to start \r\nFactory Recovery procedure";
constexpr const char* kCardNotSelected = "Error: 'microSD Card' not selected";
constexpr const char* kFolderNotSelected = "Error: 'Recovery Image' directory not selected";
constexpr const char* kFilesMissing = "Warning: Some critical files are missing";

}  // namespace Brindlet::Texts
