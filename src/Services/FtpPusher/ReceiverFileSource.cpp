/*
 * Answers the pusher's questions about the board through a receiver model's file manager. Each
 * call gets its model from Model(), and a missing manager, receiver or model ends as false or -1.
 * Download copies the board's stream to the host file part by part and judges success at the end.
 */
#include "Services/FtpPusher/ReceiverFileSource.h"

#include <fstream>
#include <vector>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverConnection/ReceiverFileManager.h"
#include "ReceiverConnection/ReceiverModel.h"

namespace YQService {
namespace {
constexpr int kReadWaitMs = 1000;

// A model of another type, or none, gives an empty text, which Download takes as no error.
std::string DownloadErrorOf(WQRM::IReceiverModel* model) {
  auto* real = dynamic_cast<WQRM::ReceiverModel*>(model);
  return real ? real->GetConnection().GetState().GetDownloadError() : std::string();
}
}  // namespace

WQRM::ReceiverModelPtr ReceiverFileSource::Model() {
  if (model_) return model_;
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = manager ? manager->GetReceiver() : nullptr;
  return receiver ? receiver->GetReceiverModel(WQRM::RawData) : nullptr;
}

bool ReceiverFileSource::IsConnected() {
  WQRM::ReceiverModelPtr model = Model();
  return model && model->IsConnected();
}

std::int64_t ReceiverFileSource::FileSize(const std::string& name) {
  WQRM::ReceiverModelPtr model = Model();
  WQRM::ReceiverFileManager* files = model ? model->GetFileManager() : nullptr;
  std::vector<WQRM::FileListEntry> entries;
  if (!files || !files->ListFiles(entries)) return -1;
  for (const WQRM::FileListEntry& entry : entries)
    if (entry.name == name) return entry.size;
  return -1;
}

bool ReceiverFileSource::Download(const std::string& name, const std::string& hostPath,
                                  const std::function<bool(std::int64_t)>& progress, std::string& boardError) {
  boardError.clear();
  WQRM::ReceiverModelPtr model = Model();
  WQRM::ReceiverFileManager* files = model ? model->GetFileManager() : nullptr;
  if (!files) return false;
  // Truncates what is at hostPath before the board's file is opened, so a failed call can leave an
  // empty or partial file there.
  std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  WQRM::GnssFileInputStream& stream = files->GetFileStream();
  if (!stream.Open("/log/" + name)) {
    boardError = DownloadErrorOf(model.get());
    return false;
  }
  std::int64_t received = 0;
  bool wanted = true;
  std::vector<char> part;
  while (wanted && stream.HasMoreData()) {
    stream.Read(part, kReadWaitMs);
    out.write(part.data(), static_cast<std::streamsize>(part.size()));
    received += static_cast<std::int64_t>(part.size());
    if (progress && !progress(received)) wanted = false;
  }
  stream.Close();
  boardError = DownloadErrorOf(model.get());
  // The loop's end alone does not prove the file whole: a stop by progress, an error from the
  // board or a failed write each turn the result to false.
  return wanted && boardError.empty() && out.good();
}

}  // namespace YQService
