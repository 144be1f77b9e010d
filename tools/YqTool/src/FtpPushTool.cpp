/*
 * Uploads controller files and files from the receiver's board, and waits for the result. Parse
 * settles which files and ports are meant, RunFtpPush opens the settings and, if board addresses
 * were given, connects a receiver around the upload. Push does the upload itself in both cases by
 * queueing the names, starting the pusher and polling its status. Whatever the result, the set-up
 * is undone in reverse order.
 */
#include "FtpPushTool.h"

#include <chrono>
#include <memory>
#include <thread>

#include "Core/Ports/ReceiverPortHost.h"
#include "DeviceManager/DeviceManagerReceiverPortHost.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DevicesGroup.h"
#include "ReceiverStartWork.h"
#include "Services/FtpPusher/FtpPusher.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {
namespace {

const char* const kFtpPushUsage =
    "usage: yq-tool net ftp-push --data DIR [--board ADDRESS [RAW CORRECTIONS] --receiver-file NAME...] [FILE...]\n";

struct Request {
  std::string data;
  std::vector<std::string> board, receiverFiles, files;
};

// Walks the arguments once; unknown options, and known ones lacking their value, end in the "--"
// branch and fail. Plain words are controller files.
bool Parse(const std::vector<std::string>& args, Request& request) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--data" && hasValue) {
      request.data = args[++i];
    } else if (arg == "--receiver-file" && hasValue) {
      request.receiverFiles.push_back(args[++i]);
    } else if (arg == "--board") {
      // Takes words as addresses for as long as they contain a colon and do not start with "--".
      // After "--board serial:/dev/ttyS2:115200 log.dat" the board has one address, and log.dat is
      // left for the outer loop as a controller file.
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0 && args[i + 1].find(':') != std::string::npos)
        request.board.push_back(args[++i]);
    } else if (arg.rfind("--", 0) == 0) {
      return false;
    } else {
      request.files.push_back(arg);
    }
  }
  // Board files need a board to come from, so they are refused without addresses. With a board,
  // one or three addresses are valid, and at least one file of either kind must be named.
  const bool boardOk = request.board.empty() ? request.receiverFiles.empty()
                                             : (request.board.size() == 1 || request.board.size() == 3);
  return !request.data.empty() && boardOk && (!request.files.empty() || !request.receiverFiles.empty());
}

void PrintStatus(const YQService::FtpUploadStatus& status, std::ostream& out) {
  out << status.GetFinishedCount() << "/" << status.queuedSinceReset << " " << status.GetProgressPercent() << "%"
      << std::endl;
}

// Runs the pusher until every file is there or the first failure; the exit code.
int Push(const Request& request, std::ostream& out, std::ostream& err) {
  YQService::FtpPusher pusher;
  // Everything is queued before Start, so the total that the loop compares with is complete from
  // the first poll. One bad name ends the run before anything is sent.
  for (const std::string& file : request.files)
    if (!pusher.QueueFile(Util::Utf8ToWide(file))) {
      err << file << ": not found or its name cannot be sent\n";
      return 1;
    }
  for (const std::string& name : request.receiverFiles)
    if (!pusher.QueueReceiverFile(name)) {
      err << name << ": not a board file name\n";
      return 1;
    }
  pusher.Start();
  auto printed = std::chrono::steady_clock::now();
  for (;;) {
    const YQService::FtpUploadStatus status = pusher.GetStatus();
    // Tested before completion, so that a run with an error cannot be reported as finished. The
    // last status is printed ahead of the error text to show how far it came.
    if (status.HasError()) {
      PrintStatus(status, out);
      err << status.GetErrorText() << "\n";
      return 1;
    }
    if (status.GetFinishedCount() >= status.queuedSinceReset) {
      PrintStatus(status, out);
      return 0;
    }
    // The poll runs every 20 ms for a prompt end, but the status is printed at most once a second;
    // the steady clock keeps that interval right when the system time is changed.
    if (std::chrono::steady_clock::now() - printed >= std::chrono::seconds(1)) {
      PrintStatus(status, out);
      printed = std::chrono::steady_clock::now();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

int RunFtpPush(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Request request;
  if (!Parse(args, request)) {
    err << kFtpPushUsage;
    return 2;
  }
  // Outlives the settings model, which uses it as its queue until CloseSettingsModel.
  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  OpenDeviceSettings(request.data, quickTasks);
  int status = 0;
  if (request.board.empty()) {
    status = Push(request, out, err);
  } else {
    DeviceManagerReceiverPortHost portHost;
    // Registered before the manager is made and cleared after its block ends, since portHost is
    // local to this branch.
    Core::SetReceiverPortHost(&portHost);
    {
      WQKP4DeviceManager manager;
      manager.Init();
      WQRM::WQReceiver* receiver = manager.GetReceiver();
      if (!receiver) {
        err << "the device manager has no receiver\n";
        status = 1;
      } else {
        receiver->SetThreePortMode(request.board.size() == 3);
        for (std::size_t port = 0; port < request.board.size() && status == 0; ++port)
          if (!ConnectReceiverPort(*receiver, request.board[port], static_cast<int>(port), err)) status = 1;
        // The pusher lives inside Push, so it is gone again before the manager closes the receiver
        // whose files it was sending.
        if (status == 0) status = Push(request, out, err);
      }
      // Reached on failures too, because errors above set the status instead of returning.
      manager.Close();
    }
    Core::SetReceiverPortHost(nullptr);
  }
  Settings::CloseSettingsModel();
  return status;
}

}  // namespace YqTool
