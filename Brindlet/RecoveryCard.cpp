#include "RecoveryCard.h"

#include "ImageFolder.h"
#include "RecoveryTexts.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace Brindlet {

namespace fs = std::filesystem;

SystemTools SystemTools::Find() {
  return {FindSystemTool("sfdisk"), FindSystemTool("mkfs.fat"), FindSystemTool("mcopy")};
}

namespace {

void Progress(IRecoveryDisplay& display, int from, int to) {
  for (int position = from; position <= to; ++position) display.SetProgress(position);
}

std::string AtPartition(const std::string& target) { return target + "@@" + std::to_string(kPartitionOffset); }

}  // namespace

void RecoveryCard::Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

bool RecoveryCard::Partition(const std::string& target) {
  // A new DOS label with one FAT32 (LBA) partition over the rest of the card.
  const std::string script = "label: dos\nstart=" + std::to_string(kPartitionStartSector) + ", type=c\n";
  return runner_.Run({tools_.sfdisk, "--quiet", "--wipe", "always", target}, script).exitCode == 0;
}

bool RecoveryCard::MarkActive(const std::string& target) {
  // Only the boot indicator of partition 1 changes; the boot code area stays as it is.
  return runner_.Run({tools_.sfdisk, "--activate", target, "1"}).exitCode == 0;
}

bool RecoveryCard::Format(const std::string& target) {
  return runner_.Run({tools_.mkfsFat, "-F", "32", "--offset", std::to_string(kPartitionStartSector), target})
             .exitCode == 0;
}

bool RecoveryCard::Copy(const std::string& target, const std::string& source, const std::string& destination) {
  return runner_.Run({tools_.mcopy, "-s", "-i", AtPartition(target), source, destination}).exitCode == 0;
}

bool RecoveryCard::CopyImage(const std::string& target, const std::string& folder, IRecoveryDisplay& display) {
  const fs::path boot = fs::path(folder) / kBootFile;
  std::error_code error;
  // The card's entry is named "mlo": the boot ROM matches it without regard to case, and the
  // recovery procedure has always written it so.
  if (!fs::is_regular_file(boot, error) || !Copy(target, boot.string(), "::mlo")) {
    display.ShowStatus(Texts::kFormattingFailed);
    display.EndRun();
    return false;
  }
  Progress(display, 20, 60);
  display.ShowStatus(Texts::kWritingImage);

  // Everything else, in name order; the boot file is not written a second time, which could move
  // it away from the start of the data area.
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().filename() != kBootFile) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  display.SetBusy(true);
  bool copied = !error;
  for (const fs::path& entry : entries) copied = copied && Copy(target, entry.string(), "::");
  display.SetBusy(false);

  if (copied) {
    Progress(display, 61, 100);
    display.ShowStatus(Texts::kSuccess);
    display.ShowInstruction(Texts::kInsertCard);
  } else {
    display.ShowStatus(Texts::kRecoveryFailed);
  }
  display.EndRun();
  return copied;
}

bool RecoveryCard::Create(const std::string& target, const std::string& folder, IRecoveryDisplay& display) {
  display.ShowStatus(Texts::kFormatting);
  display.ShowProgressBar();
  // The bar's first fifth moves visibly before the card is erased: a short pause after each step.
  for (int position = 0; position <= 20; ++position) {
    display.SetProgress(position);
    pause_(kFormattingStepPauseMs);
  }
  if (!tools_.Complete() || !Partition(target) || !Format(target)) {
    display.ShowStatus(Texts::kFormattingFailed);
    display.EndRun();
    return false;
  }
  if (!MarkActive(target)) {
    display.ShowStatus(Texts::kBootableFailed);
    display.EndRun();
    return false;
  }
  return CopyImage(target, folder, display);
}

}  // namespace Brindlet
