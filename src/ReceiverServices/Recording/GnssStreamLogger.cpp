/*
 * Writes a receiver's output stream to files and can begin a new file at each rotation period.
 * While a file is recorded the model feeds the writer with bytes and, when time tracking or
 * counting is on, the clock with messages. When a rotation is due the clock calls OnRotation on
 * the reading thread, which posts RotateNow to a worker; that closes the file and opens the next
 * one under lock_. Model, messages, marks and period belong before Start, which builds the command
 * lines that are repeated for each file.
 */
#include "ReceiverServices/Recording/GnssStreamLogger.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "ReceiverServices/RcvGnssStreamManager.h"
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/WallClock.h"

namespace Gnss {
namespace {

constexpr int kDefaultFormat = 1;
constexpr int kBoardFormat = 2;
constexpr int kWorkerLimit = 1000;

// Folder (with its last separator), name and extension (with its dot) of a path.
struct PathParts {
  std::wstring folder, name, extension;
};

PathParts Split(const std::wstring& path) {
  PathParts parts;
  const std::size_t slash = path.find_last_of(L"/\\");
  parts.folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
  parts.name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  const std::size_t dot = parts.name.find_last_of(L'.');
  if (dot != std::wstring::npos && dot > 0) {
    parts.extension = parts.name.substr(dot);
    parts.name.erase(dot);
  }
  return parts;
}

std::string ClockText() {
  SYSTEMTIME now{};
  Util::GetLocalTime(now);
  char text[24];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", static_cast<unsigned>(now.wHour),
                static_cast<unsigned>(now.wMinute), static_cast<unsigned>(now.wSecond));
  return text;
}

class RotationCommand : public Util::AbstractCommand {
 public:
  explicit RotationCommand(std::function<void()> run) : run_(std::move(run)) {}
  std::string GetName() const override { return "LogRotation"; }
  void Execute() override { run_(); }

 private:
  std::function<void()> run_;
};

}  // namespace

GnssStreamLogger::GnssStreamLogger(std::function<std::int64_t()> nowMs) : writer_(std::move(nowMs)) {
  // The recordings are whole files: the port logs' size bound does not apply to them.
  writer_.SetSizeLimit(INT64_MAX);
  clock_.SetRotationCallback([this] { OnRotation(); });
}

GnssStreamLogger::~GnssStreamLogger() {
  // The worker first: a rotation in progress finishes before anything it uses goes.
  worker_.reset();
  // Taken only now: a rotation in progress needs this lock to finish, and waiting for the worker
  // while holding it would never end.
  std::lock_guard<std::recursive_mutex> hold(lock_);
  // The model outlives this logger: it must not keep calling the writer and the clock.
  if (model_) {
    model_->RemoveOutputListener(&writer_);
    model_->Unsubscribe(&clock_);
  }
  writer_.Close();
}

void GnssStreamLogger::SetFirstFileIndex(int index) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  firstFileIndex_ = index;
}

void GnssStreamLogger::SetReceiverTimeTracking(bool on) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  // Tracking sets the naming too, so a caller who wants the two to differ must call
  // SetReceiverTimeNaming afterwards.
  receiverTimeNaming_ = on;
  clock_.SetTimeTracking(on);
  timeTracking_ = on;
  ReconfigureLocked();
}

bool GnssStreamLogger::IsReceiverTimeTracking() { return timeTracking_.load(); }
void GnssStreamLogger::SetEpochCounting(bool on) {
  clock_.SetCounting(on);
  counting_ = on;
}
bool GnssStreamLogger::IsEpochCounting() { return counting_.load(); }

void GnssStreamLogger::SetOverwrite(bool on) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  overwrite_ = on;
}
bool GnssStreamLogger::IsOverwrite() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return overwrite_;
}
void GnssStreamLogger::SetReceiverTimeNaming(bool on) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  receiverTimeNaming_ = on;
}
bool GnssStreamLogger::IsReceiverTimeNaming() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return receiverTimeNaming_;
}

void GnssStreamLogger::SetReceiverModel(WQRM::ReceiverModelPtr model) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  model_ = std::move(model);
}

void GnssStreamLogger::SetMessageList(const MessageList& list) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  messages_ = list;
  ReconfigureLocked();
}

MessageList GnssStreamLogger::GetMessageList() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return messages_;
}

void GnssStreamLogger::SetEventMarks(const std::vector<std::string>& marks) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  eventMarks_ = marks;
}
void GnssStreamLogger::AddEventMarks(const std::vector<std::string>& marks) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  eventMarks_.insert(eventMarks_.end(), marks.begin(), marks.end());
}
void GnssStreamLogger::ClearEventMarks() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  eventMarks_.clear();
}

void GnssStreamLogger::ReconfigureLocked() {
  // The board's time and date frame the files; the default set already carries both.
  if (timeTracking_.load() && !messages_.Contains(kDefaultFormat, "")) {
    messages_.SetFirst(kBoardFormat, "RT", 0);
    messages_.Add(kBoardFormat, "RD", 0);
  }
  clock_.SetEpochMarker(messages_.GetEpochStartId());
}

bool GnssStreamLogger::Start() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  // A period of -1 stands for no rotation. The period must be set before Start, since without a
  // worker OnRotation drops the request. A worker once made serves later starts as well.
  if (clock_.GetPeriodSeconds() != -1 && !worker_)
    worker_ = std::make_shared<Util::CommandHandler>("RealTimeLogger", kWorkerLimit);
  writer_.ResetByteCount();
  clock_.ResetCounters();
  // OpenNextFileLocked counts up first, so a first index of 1 becomes 0 here and the first file
  // gets 1.
  fileIndex_ = firstFileIndex_ - 1;
  if (messages_.IsEmpty()) return false;
  // Built once and kept, since BeginFileLocked sends the same lines again after the dm of a
  // rotation has stopped the output.
  enableLines_ = WQRM::MessageOutputCommand::Build(true, messages_, "", kEnableLineLimit);
  eventLine_.clear();
  for (const std::string& mark : eventMarks_) eventLine_ += (eventLine_.empty() ? "" : ";") + mark;
  // True does not promise an open file: without a model none is begun, and IsLogging tells the
  // outcome.
  if (model_) BeginFileLocked();
  return true;
}

void GnssStreamLogger::BeginFileLocked() {
  // The file is opened before the writer listens, and the enable lines go out last, so the first
  // bytes they bring find the writer ready.
  OpenNextFileLocked();
  model_->AddOutputListener(&writer_);
  if (timeTracking_.load() || counting_.load()) model_->Subscribe(&clock_, "", "");
  dataTimeout_ = 0;
  clock_.ResetCounters();
  // Forgets the first time seen in the last file, from which FinalNameLocked would otherwise name
  // this one.
  clock_.ResetTimeState();
  for (const std::string& line : enableLines_) WriteLine(line);
  if (!eventLine_.empty()) WriteLine(eventLine_);
}

void GnssStreamLogger::WriteLine(const std::string& line) {
  const std::string bytes = line + "\n";
  model_->Write(bytes.data(), static_cast<int>(bytes.size()));
}

void GnssStreamLogger::OpenNextFileLocked() {
  ++fileIndex_;
  if (receiverTimeNaming_) {
    SYSTEMTIME local{};
    Util::GetLocalTime(local);
    // The final name needs the receiver's time, which has not come yet; the local time fills in
    // for the temporary one.
    fileName_ = TemporaryName(nameProvider_ ? nameProvider_(local, fileIndex_) : defaultFileName_);
  } else {
    fileName_ = FinalNameLocked();
  }
  LogLine(" Log file started: ");
  writer_.ResetByteCount();
  const bool truncate = overwrite_ || receiverTimeNaming_;
  const std::string path = Util::ToHostPathUtf8(fileName_);
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  // A file that cannot be opened leaves the writer closed, which IsLogging then tells.
  writer_.Open(path, truncate);
}

std::wstring GnssStreamLogger::FinalNameLocked() {
  if (!nameProvider_) return defaultFileName_;
  SYSTEMTIME when{};
  const int seen = WQRM::LogRotationClock::TimeSeen | WQRM::LogRotationClock::DateSeen;
  // Both the time and the date must have been seen; with either missing the local clock names the
  // file.
  if (timeTracking_.load() && (clock_.GetFlags() & seen) == seen)
    when = clock_.GetFirstTime();
  else
    Util::GetLocalTime(when);
  return nameProvider_(when, fileIndex_);
}

void GnssStreamLogger::LogLine(const char* what) {
  if (!logLine_) return;
  logLine_(Util::Utf8ToWide(ClockText() + what) + Split(fileName_).name + L"\n");
}

void GnssStreamLogger::Stop(bool sendDm) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  StopLocked(sendDm);
}

void GnssStreamLogger::StopLocked(bool sendDm) {
  if (!model_) return;
  if (sendDm) {
    std::string reply;
    // Sent while the writer still listens, so that bytes arriving before the reply still reach the
    // file.
    model_->ExecuteCommand("dm", &reply, kCommandTimeoutMs);
  }
  model_->RemoveOutputListener(&writer_);
  model_->Unsubscribe(&clock_);
  const bool wasOpen = writer_.IsOpen();
  writer_.Close();
  // A file already closed, or one that never opened, is neither renamed nor reported.
  if (!wasOpen) return;
  if (receiverTimeNaming_) {
    const std::wstring finalName = FinalNameLocked();
    std::error_code ignored;
    std::filesystem::rename(Util::ToHostPathUtf8(fileName_), Util::ToHostPathUtf8(finalName), ignored);
    fileName_ = finalName;
  }
  LogLine(" Log file closed: ");
  // Runs with lock_ held, and on the worker during a rotation: a callback that waits for another
  // thread needing this lock would hang.
  if (fileClosed_) fileClosed_(fileName_);
}

void GnssStreamLogger::OnRotation() {
  // On the reading thread with the clock's lock held: only post.
  if (!worker_) return;
  // RotateNow waits for lock_ and for the board's reply to dm, which would hold up the very thread
  // that reads from the board.
  worker_->Post(boost::shared_ptr<Util::AbstractCommand>(new RotationCommand([this] { RotateNow(); })));
}

void GnssStreamLogger::RotateNow() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  // A Stop may have come between the post and this run; going on would open a new file after it.
  if (!writer_.IsOpen() || !model_) return;
  StopLocked(true);
  BeginFileLocked();
}

bool GnssStreamLogger::IsLogging() { return writer_.IsOpen(); }

bool GnssStreamLogger::IsRotating() {
  std::shared_ptr<Util::CommandHandler> worker;
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    worker = worker_;
  }
  return worker && !worker->IsIdle();
}

SYSTEMTIME GnssStreamLogger::GetReceiverTime() { return clock_.GetCurrentTime(); }

void GnssStreamLogger::SetLogLineCallback(LogLineCallback callback) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  logLine_ = std::move(callback);
}
void GnssStreamLogger::SetFileClosedCallback(FileClosedCallback callback) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  fileClosed_ = std::move(callback);
}
void GnssStreamLogger::SetFileNameProvider(FileNameProvider provider) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  nameProvider_ = std::move(provider);
}
void GnssStreamLogger::SetFileName(const std::wstring& name) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  defaultFileName_ = name;
}

void GnssStreamLogger::SetRotationPeriod(int seconds) { clock_.SetPeriodSeconds(seconds); }
int GnssStreamLogger::GetRotationPeriod() { return clock_.GetPeriodSeconds(); }
void GnssStreamLogger::SetEpochInterval(double seconds) { clock_.SetIntervalSeconds(seconds); }
double GnssStreamLogger::GetEpochInterval() { return clock_.GetIntervalSeconds(); }
// Bytes of the current file alone: OpenNextFileLocked resets the count at a rotation.
std::int64_t GnssStreamLogger::GetBytesWritten() { return writer_.GetByteCount(); }
int GnssStreamLogger::GetMessageCount() { return clock_.GetMessageCount(); }
int GnssStreamLogger::GetEpochCount() { return clock_.GetEpochCount(); }
int GnssStreamLogger::GetMessagesPerEpoch() { return clock_.GetLastEpochMessageCount(); }

std::wstring GnssStreamLogger::GetFileName() {
  { std::lock_guard<std::recursive_mutex> hold(lock_); }
  return fileName_;
}

std::wstring GnssStreamLogger::GetLogFolder() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  if (!nameProvider_) return std::wstring();
  // The provider is called with a zero time and index 0 just for its folder, so it must cope with
  // both.
  return Split(nameProvider_(SYSTEMTIME{}, 0)).folder;
}

void GnssStreamLogger::SetDataTimeout(int ms) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  dataTimeoutOverride_ = ms;
}

bool GnssStreamLogger::IsDataFlowing() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  if (!writer_.IsOpen()) return true;
  if (!model_ || !model_->IsConnected()) return false;
  if (dataTimeout_ == 0 && clock_.IsIntervalKnown()) {
    int base = 2000;
    const int kind = model_->GetPortKind();
    if (kind == 4) base = 5000;
    dataTimeout_ = base;
    if (kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 8) {
      // At a 5 s interval kind 2 gets 10000 ms and kind 4 gets 25000. At 0.1 s the product for
      // kind 2 is 200, below the base, so 2000 stays. Kinds not listed above keep 2000 at any
      // interval.
      const double scaled = base * clock_.GetIntervalSeconds();
      if (scaled > base) dataTimeout_ = static_cast<int>(scaled);
    }
  }
  // Until the interval is known silence cannot be judged, and an override does not apply yet
  // either.
  if (dataTimeout_ == 0) return true;
  const int limit = dataTimeoutOverride_ > 0 ? dataTimeoutOverride_ : dataTimeout_;
  return writer_.MillisecondsSinceLastWrite() < limit;
}

std::wstring GnssStreamLogger::TemporaryName(const std::wstring& path) {
  const PathParts parts = Split(path);
  // "/a/site.dat" becomes "/a/~site.tmp". The extension is lost, which is why
  // RecoverTemporaryFiles has to be given it.
  return parts.folder + L"~" + parts.name + L".tmp";
}

// Must not run while a temporary file in the folder is being written, as it would be renamed in
// use; the card recorder stops its logger first. A folder that cannot be read gives 0.
int GnssStreamLogger::RecoverTemporaryFiles(const std::wstring& folder, const std::wstring& extension) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path host(Util::ToHostPathUtf8(folder));
  int recovered = 0;
  for (fs::directory_iterator it(host, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() < 6 || name.front() != '~' || name.compare(name.size() - 4, 4, ".tmp") != 0) continue;
    // "~site.tmp" has 9 characters, so 4 are taken from position 1, leaving "site".
    const fs::path target = host / (name.substr(1, name.size() - 5) + Util::WideToUtf8(extension));
    std::error_code ignored;
    // An existing recording is kept; the temporary file then stays where it is and is not counted.
    if (fs::exists(target, ignored)) continue;
    fs::rename(it->path(), target, ignored);
    if (!ignored) ++recovered;
  }
  return recovered;
}

}  // namespace Gnss
