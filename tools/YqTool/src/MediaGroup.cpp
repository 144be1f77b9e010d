/*
 * Takes pictures or a voice note for a surveyed point of a map, or lists the media already stored.
 * The command line is split into named options and plain words, map data access is opened over the
 * data folder, and one subcommand runs before it is closed again. A recording subcommand makes the
 * map current, finds the point, fills a set of ports with callbacks and installs them for the
 * recorder. The files are attached to the point in one step after recording, and the errors
 * gathered in the collector decide the final exit code.
 */
#include "MediaGroup.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "Camera/FakeCameraDriver.h"
#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Sound/SoundIn.h"
#include "Survey/Media/CollectError.h"
#include "Survey/Media/MapAccessResourceRegister.h"
#include "Survey/Media/PhotoRecorder.h"
#include "Survey/Media/SurveyEvents.h"
#include "Survey/Media/VoiceRecorder.h"
#include "Survey/Media/WQCameraPhotoCamera.h"
#include "Utils/Commands/ICommandHandler.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kMediaUsage =
    "media --data FOLDER [--card DIR] photo <map> <point> --case 0|1 [--fake DIR] | "
    "media --data FOLDER [--card DIR] voice <map> <point> --seconds N --alsa-config FILE | "
    "media --data FOLDER shots <map>";

namespace {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;
using MapAccess::ExecuteMapCommand;
using MapAccess::GetMapCommandFactory;

constexpr int kBadArguments = 2;

// The long-task queue of the tool: the saves run when the pictures are taken.
class ToolQueue : public Util::ICommandHandler {
 public:
  // Only stores the command; it runs later, on the thread that calls WaitIdle.
  bool Post(const boost::shared_ptr<Util::AbstractCommand>& command) override {
    posted_.push_back(command);
    return true;
  }
  std::uint32_t GetPendingCount() override { return static_cast<std::uint32_t>(posted_.size()); }
  bool IsIdle() override { return posted_.empty(); }
  void WaitIdle() override {
    // The list is moved out before the loop, so a command that posts another one while it runs
    // does not change the vector being walked.
    auto commands = std::move(posted_);
    posted_.clear();
    for (auto& c : commands) c->Run();
  }

 private:
  std::vector<boost::shared_ptr<Util::AbstractCommand>> posted_;
};

// The files wait in the map's pending list until their saves ran; those written (a failed save
// withdraws its file) become the point's resources together.
bool AttachToPoint(const boost::uuids::uuid& point) {
  return ExecuteMapCommand(GetMapCommandFactory()->GetResourceCommands()->AttachPendingResources(ToGuid(point), true));
}

struct Options {
  std::map<std::string, std::string> named;
  std::vector<std::string> words;
};

// An option takes the word after it as its value, whatever that word is, and a repeated option
// keeps the last value. "--data /d photo M P --case 0" gives the words photo, M, P and the named
// values data=/d and case=0. An option at the very end has no value and fails the parse.
bool Parse(const Arguments& args, Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].rfind("--", 0) == 0) {
      if (i + 1 >= args.size()) return false;
      options.named[args[i].substr(2)] = args[i + 1];
      ++i;
    } else {
      options.words.push_back(args[i]);
    }
  }
  return true;
}

// A missing option and one given as an empty string both come back empty, so callers test for
// emptiness alone.
std::string Named(const Options& o, const std::string& name) {
  const auto it = o.named.find(name);
  return it == o.named.end() ? std::string() : it->second;
}

// The later calls ending in _CurMap work on the map chosen here, so this has to succeed before
// them.
bool UseMap(const std::wstring& name, std::ostream& err) {
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetCurMapCommands()->ChooseCurMapByName(name))) {
    err << "media: no map " << Util::WideToUtf8(name) << "\n";
    return false;
  }
  return true;
}

// Takes the first point whose name matches exactly and leaves id untouched when there is none. A
// failed read ends in the same message as a missing point.
bool FindPoint(const std::wstring& name, boost::uuids::uuid& id, std::ostream& err) {
  ShapeList points, trajectories, polylines, parcels;
  if (ExecuteMapCommand(GetMapCommandFactory()->GetShapeCommands()->ReadAllShapes_CurMap(
          &points, &trajectories, &polylines, &parcels, nullptr, false, false, false))) {
    for (const auto& point : points) {
      if (point->Name.Value == name) {
        id = point->ID.Value;
        return true;
      }
    }
  }
  err << "media: no point " << Util::WideToUtf8(name) << " in the map\n";
  return false;
}

// An empty result means the folder could not be had; whatever a failed command left in the text is
// dropped.
std::wstring MapFolderOfType(int objectType) {
  std::wstring folder;
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetResourceCommands()->GetResourceFolder_CurMap(objectType, &folder))) {
    folder.clear();
  }
  return folder;
}

// The card's folder of the map for a kind of media, created when missing; empty without --card or
// when the card folder is not there (the card taken out).
std::wstring CardFolder(const std::string& card, const std::wstring& map, const char* leaf) {
  if (card.empty() || !fs::is_directory(card)) return {};
  const fs::path folder = fs::path(card) / "Maps" / Util::WideToUtf8(map) / leaf;
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return Util::Utf8ToWide(folder.string());
}

// Fills the ports that photo and voice share; each caller adds its own before installing them. The
// collector is held by pointer and must outlive their use, while the card folder and the point
// name are copied into the callbacks.
Media::MediaPorts BasePorts(COLLECT_ERROR::CollectError& collector, const std::string& card,
                            const std::wstring& pointName) {
  Media::MediaPorts ports;
  ports.collector = &collector;
  // The folder is looked up at each call, so a card taken out during the run is noticed.
  ports.cardPresent = [card] { return !card.empty() && fs::is_directory(card); };
  ports.cardFreeSpace = [card] {
    std::error_code e;
    // When the query fails, the standard library reports the largest unsigned value, which this
    // cast turns into -1, less than any real free space.
    return static_cast<std::int64_t>(fs::space(card, e).available);
  };
  ports.internalFreeSpace = [] {
    std::error_code e;
    return static_cast<std::int64_t>(fs::space(Util::ToHostPathUtf8(Util::GetFolderRoot(Util::FolderRoot::Data)), e).available);
  };
  ports.pointName = [pointName] { return pointName; };
  ports.sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  return ports;
}

// With nothing collected the exit code is 0. Otherwise the joined message is printed, the
// collector emptied and 1 returned, so even files that were attached do not hide an error.
int Report(COLLECT_ERROR::CollectError& collector, std::ostream& err) {
  if (collector.Codes().empty()) return 0;
  err << Util::WideToUtf8(collector.BuildErrorMessage());
  collector.Clear();
  return 1;
}

int Photo(const Options& o, std::ostream& out, std::ostream& err) {
  const std::string moment = Named(o, "case");
  // The three words are the subcommand, the map and the point. The case is held to exactly "0" or
  // "1" because its first character is later turned into a number by subtraction.
  if (o.words.size() != 3 || (moment != "0" && moment != "1")) {
    err << "usage: yq-tool " << kMediaUsage << "\n";
    return kBadArguments;
  }
  const std::wstring map = Util::Utf8ToWide(o.words[1]), pointName = Util::Utf8ToWide(o.words[2]);
  boost::uuids::uuid point{};
  if (!UseMap(map, err) || !FindPoint(pointName, point, err)) return 1;
  auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
  const std::string pictures = Named(o, "fake");
  // The pictures folder is set while the driver is still owned here; the camera takes the driver
  // over below.
  if (!pictures.empty() && !driver->ServePictures(pictures)) {
    err << "media photo: --fake takes a folder of JPEG/PNG pictures\n";
    return kBadArguments;
  }
  CameraHost host;
  host.sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  WQCamera camera(std::move(driver), host);
  Media::WQCameraPhotoCamera photoCamera(camera);
  COLLECT_ERROR::CollectError collector;
  const std::string card = Named(o, "card");
  Media::MediaPorts ports = BasePorts(collector, card, pointName);
  ToolQueue queue;
  Media::MapAccessResourceRegister resources([point] { return ToGuid(point); });
  // The ports hold bare pointers to these objects, which are declared outside the block of the
  // installation and so outlive it.
  ports.camera = &photoCamera;
  ports.longTasks = &queue;
  ports.resources = &resources;
  // Both cameras, at the start and at the end of the point.
  ports.settingText = [](const std::string&) { return std::wstring(L"0.0"); };
  // Internal storage is asked for in every case, and the card as soon as --card was given. Whether
  // the card is there at that moment is a separate question, answered by cardPresent.
  ports.storagePlace = [card](int, bool& internal, bool& onCard) {
    internal = true;
    onCard = !card.empty();
  };
  ports.mapFolder = [](int) { return MapFolderOfType(Media::kPhotoObjectType); };
  ports.cardFolder = [card, map](int) { return CardFolder(card, map, "Pictures"); };
  ports.saveJpeg = [](const std::wstring& path, const CameraSnapshot& frame) {
    return Media::SaveFrameAsJpeg(path, frame, false);
  };
  Media::PhotoRecorder recorder;
  {
    // The ports stay installed for this block only. The queue is emptied inside it, so the saves
    // still find the ports and are finished before the camera shuts down and the files are
    // attached.
    const Media::MediaPortsInstallation installation(ports);
    recorder.TakePicture(moment[0] - '0');
    queue.WaitIdle();
  }
  camera.Shutdown();
  if (!AttachToPoint(point)) {
    err << "media photo: the pictures could not be registered\n";
    return 1;
  }
  const std::wstring folder = MapFolderOfType(Media::kPhotoObjectType);
  out << Util::WideToUtf8(folder) << "\n";
  return Report(collector, err);
}

// The voice recorder reports on the survey error event; the tool hears it as the program does.
CoreEventHub& ToolHub() {
  // Built at the first use and kept until the program ends, so it outlives the collector that
  // subscribes to it.
  static CoreEventHub hub;
  return hub;
}
CoreEventHub* ToolHubSource() { return &ToolHub(); }

int Voice(const Options& o, std::ostream& out, std::ostream& err) {
  const std::string seconds = Named(o, "seconds"), config = Named(o, "alsa-config");
  // Text without a leading number gives 0, so a missing --seconds is refused by the same test as a
  // zero or negative one. Accepted periods run from 1 to 3600 seconds.
  const long period = std::strtol(seconds.c_str(), nullptr, 10);
  Sound::AlsaSettings alsa;
  if (o.words.size() != 3 || period <= 0 || period > 3600 || config.empty() ||
      !Sound::AlsaSettings::FromConfigFile(config, alsa)) {
    err << "usage: yq-tool " << kMediaUsage << "\n";
    return kBadArguments;
  }
  // Set after the config file was loaded, so this device name replaces whatever the loading left
  // in the field.
  alsa.capturePcm = "yq_capture";
  const std::wstring map = Util::Utf8ToWide(o.words[1]), pointName = Util::Utf8ToWide(o.words[2]);
  boost::uuids::uuid point{};
  if (!UseMap(map, err) || !FindPoint(pointName, point, err)) return 1;
  COLLECT_ERROR::CollectError collector;
  const std::string card = Named(o, "card");
  Media::MediaPorts ports = BasePorts(collector, card, pointName);
  Media::MapAccessResourceRegister resources([point] { return ToGuid(point); });
  ports.resources = &resources;
  // Every setting the recorder asks for is answered with the --seconds text, whichever key it
  // names.
  ports.settingText = [seconds](const std::string&) { return Util::Utf8ToWide(seconds); };
  ports.storagePlace = [card](int, bool& internal, bool& onCard) {
    internal = true;
    onCard = !card.empty();
  };
  ports.mapFolder = [](int) { return MapFolderOfType(Media::kVoiceObjectType); };
  ports.cardFolder = [card, map](int) { return CardFolder(card, map, "Media"); };
  // The input refers to the microphone and the ports to the input. Locals are destroyed in reverse
  // order, so the installation below goes first and the microphone last.
  SoundIn microphone(alsa);
  Media::SoundInVoiceInput input(microphone);
  ports.voiceInput = &input;
  const Media::MediaPortsInstallation installation(ports);
  Media::VoiceRecorder recorder;
  // The hub is installed and the collector subscribed before the recorder starts, so that an error
  // raised by the start itself is collected as well.
  InstallCoreEventHub(&ToolHubSource);
  ToolHub().Subscribe<SURVEY::Events::SurveyErrorEvent>(
      &collector, [&collector](const COLLECT_ERROR::STATUS_RECORDING& status) { collector.PushBack(status); });
  if (recorder.StartVoiceAndReport()) {
    recorder.CheckVoiceAndReport();
    // The survey stops the point later; here the note runs its whole period first.
    input.WaitIdle();
    recorder.StopRecordingVoice();
  }
  // The hub lives longer than this function, and the handler refers to the local collector, so the
  // subscription must be gone before the return.
  ToolHub().DisconnectAll(&collector);
  InstallCoreEventHub(nullptr);
  if (!AttachToPoint(point)) {
    err << "media voice: the note could not be registered\n";
    return 1;
  }
  out << Util::WideToUtf8(MapFolderOfType(Media::kVoiceObjectType)) << "\n";
  return Report(collector, err);
}

int Shots(const Options& o, std::ostream& out, std::ostream& err) {
  if (o.words.size() != 2) {
    err << "usage: yq-tool " << kMediaUsage << "\n";
    return kBadArguments;
  }
  if (!UseMap(Util::Utf8ToWide(o.words[1]), err)) return 1;
  for (const int type : {Media::kPhotoObjectType, Media::kVoiceObjectType}) {
    ShapesFilterCriteria filter;
    filter.currentMapOnly = true;
    filter.objectType = type;
    boost::shared_ptr<std::vector<ResourceObject>> resources;
    if (!ExecuteMapCommand(GetMapCommandFactory()->GetResourceCommands()->ReadResources(filter, &resources))) {
      err << "media shots: the resources cannot be read\n";
      return 1;
    }
    // The listing gives the base fields; each record is read whole.
    for (const ResourceObject& listed : *resources) {
      boost::shared_ptr<ResourceObject> r;
      // A record that cannot be read by itself is left out, and the listing goes on with the next
      // one.
      if (!ExecuteMapCommand(GetMapCommandFactory()->GetResourceCommands()->ReadResource(ToGuid(listed.ID.Value), &r)) || !r) {
        continue;
      }
      out << static_cast<int>(r->OType.Value) << "\t" << static_cast<int>(r->StorePlace.Value) << "\t"
          << Util::WideToUtf8(r->Path.Value) << "\n";
    }
  }
  return 0;
}

}  // namespace

int RunMediaGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  Options o;
  if (!Parse(args, o) || o.words.empty() || Named(o, "data").empty()) {
    err << "usage: yq-tool " << kMediaUsage << "\n";
    return kBadArguments;
  }
  // The order matters: the environment variable is set first, then the folder roots and program
  // paths are refreshed from it, and only then is map data access opened with its settings.
  setenv("YQ_DATA_DIR", Named(o, "data").c_str(), 1);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  MapAccess::InitMapDataAccess(MapAccess::ReadMapDataAccessSettings());
  int rc = kBadArguments;
  if (o.words[0] == "photo") {
    rc = Photo(o, out, err);
  } else if (o.words[0] == "voice") {
    rc = Voice(o, out, err);
  } else if (o.words[0] == "shots") {
    rc = Shots(o, out, err);
  } else {
    err << "usage: yq-tool " << kMediaUsage << "\n";
  }
  // Reached after an unknown subcommand or a failed one too, because the subcommands return their
  // code instead of leaving the process. The shared map store is dropped along with the access.
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
  return rc;
}

}  // namespace YqTool
