/*
 * Turns closed recordings into uploads: the hook set on the recorder hands over each closed file,
 * which then takes the board path or the controller path of the shared queue.
 */
#include "Services/FtpPusher/FtpPusher.h"

#include "ReceiverServices/Recording/DataRecorder.h"
#include "Utils/Text/TextConversion.h"

namespace YQService {

FtpPusher::FtpPusher() : FtpPusher(DefaultPushEnvironment(kFtpPusherSettings, true)) {}

FtpPusher::FtpPusher(FtpPushEnvironment environment) : FtpUploadQueue("FtpPusher", std::move(environment)) {}

// Joins the worker while the whole object still stands; the base destructor's Stop then has
// nothing left to join.
FtpPusher::~FtpPusher() { Stop(); }

void FtpPusher::OnRecordingClosed(int kind, const std::wstring& file) {
  if (!IsStarted()) return;
  if (kind == WQRM::DataRecorder::ReceiverMemory)
    QueueReceiverFile(Util::WideToUtf8(file));
  else
    QueueFile(file);
}

void FtpPusher::FollowRecordings(const std::shared_ptr<FtpPusher>& pusher, WQRM::DataRecorder& recorder) {
  std::weak_ptr<FtpPusher> weak = pusher;
  // While the upload is off the board is not asked which pieces a rotating recording left.
  recorder.SetFileClosedHook(
      [weak](int kind, const std::wstring& file) {
        // The locked pointer keeps the pusher alive until the call returns.
        if (std::shared_ptr<FtpPusher> alive = weak.lock()) alive->OnRecordingClosed(kind, file);
      },
      [weak] {
        const std::shared_ptr<FtpPusher> alive = weak.lock();
        return alive && alive->IsStarted();
      });
}

}  // namespace YQService
