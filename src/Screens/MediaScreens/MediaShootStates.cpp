// The gallery's looks at the media screens (`yq-tool screens shoot`): each state writes the few
// files it shows into the gallery's own temporary device root first.

#include <boost/make_shared.hpp>
#include <boost/uuid/uuid.hpp>
#include <array>
#include <iterator>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "Core/Media/MediaFolders.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Images/CxImage.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Media/ImageViewerModel.h"
#include "ScreenModel/Media/ViewListenModel.h"
#include "ScreenModel/Points/PointLookup.h"
#include "Screens/Bases/MediaModels.h"
#include "Screens/MediaScreens/CKP4AudioFilesScreen.h"
#include "Screens/MediaScreens/CKP4MicrophoneAbstractScreen.h"
#include "Screens/MediaScreens/ImageViewerScreen.h"
#include "Screens/MediaScreens/ViewListenScreen.h"
#include "Settings/Model/SettingsAccess.h"

namespace {

namespace fs = std::filesystem;

// What the states wrote into the gallery's device root and map: given back when their screen is
// left, so the screens after it list the pictures, recordings and points the gallery itself made
// (View/Listen listed the viewer's broken picture, All Points and the map screen the voice notes),
// as when they are drawn alone.
struct Leftovers {
  std::vector<fs::path> files;
  std::vector<fs::path> folders;  // in the order they were made
  std::vector<boost::uuids::uuid> shapes;
};

Leftovers& Left() {
  static Leftovers left;
  return left;
}

// The path of a file a state is about to write, kept for giving back if it is not there yet.
fs::path Fresh(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) Left().files.push_back(path);
  return path;
}

// The folder made with the missing ones above it, those kept for giving back.
void MakeFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code error;
  for (fs::path at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  fs::create_directories(folder);
  Left().folders.insert(Left().folders.end(), missing.rbegin(), missing.rend());
}

void GiveBack() {
  Leftovers& left = Left();
  if (const auto factory = MapAccess::GetMapCommandFactory())
    for (const boost::uuids::uuid& shape : left.shapes)
      MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->DeleteShape(shape));
  std::error_code error;
  for (const fs::path& file : left.files) fs::remove(file, error);
  // Innermost first; a folder something else wrote into stays.
  for (auto folder = left.folders.rbegin(); folder != left.folders.rend(); ++folder) fs::remove(*folder, error);
  left = Leftovers{};
}

// A picture in bands of colour, so that a picture drawn is told from a black screen.
std::wstring WriteSamplePicture(const fs::path& path, unsigned width, unsigned height) {
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4);
  for (unsigned y = 0; y < height; ++y)
    for (unsigned x = 0; x < width; ++x) {
      std::uint8_t* pixel = &bgra[(static_cast<std::size_t>(y) * width + x) * 4];
      pixel[0] = static_cast<std::uint8_t>(x * 255 / width);
      pixel[1] = static_cast<std::uint8_t>(y * 255 / height);
      pixel[2] = 160;
      pixel[3] = 255;
    }
  CxImage image;
  if (image.CreateFromArray(bgra.data(), width, height, 32, width * 4, true))
    image.Save(Fresh(path).string(), CxImage::FORMAT_PNG);
  return path.wstring();
}

std::vector<std::wstring> SamplePictures() {
  const fs::path folder(GetMapResourceFolder(kMediaScreenshot));
  return {WriteSamplePicture(folder / "Gallery 1.png", 320, 200), WriteSamplePicture(folder / "Gallery 2.png", 200, 320),
          WriteSamplePicture(folder / "Gallery 3.png", 120, 120)};
}

// Points of the current map, each with a voice note in the map's media folder, as a survey
// leaves them (in the map's system, at the height of the point they are beside); the second
// note's name is long, as dated file names under deep folders are. They go to the map's second
// layer: the survey layer keeps the ring of points the CoGo tasks over a layer work on, whatever
// screen the gallery shows before them.
void AddSampleVoiceNotes() {
  namespace Acl = _MapAnticorruptionLayer_;
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) throw std::runtime_error("no map command factory");
  boost::shared_ptr<std::vector<Acl::LayerObject>> layers;
  if (!MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers ||
      layers->empty())
    throw std::runtime_error("the current map has no layer");
  const fs::path folder(GetMapResourceFolder(kMediaVoice));
  MakeFolders(folder / "20260104");
  const std::pair<const wchar_t*, const char*> notes[] = {
      {L"Gallery note 1", "20260104/20260104 - 101500 - Voice.wav"},
      {L"Gallery note 2", "20260104/20260104 - 102233 - Voice of the north-east boundary stone.wav"}};
  // Among the map's points, a few metres from its first one: a note far from them would widen the
  // map screen's view to the whole distance between them.
  Acl::CoordObject origin;
  if (!SCREEN_MODEL::ReadFirstPointOfCurrentMap(origin)) {
    origin.R1.Set(52.1);
    origin.R2.Set(15.2);
    origin.R3.Set(100.0);
  }
  boost::uuids::uuid system{};
  if (!MapAccess::ExecuteMapCommand(factory->GetCoordSysCommands()->GetCoordSysID_CurMap(&system)))
    throw std::runtime_error("the current map has no system");
  const Acl::LayerObject& layer = layers->size() > 1 ? (*layers)[1] : layers->front();
  double offset = 0;
  for (const auto& [name, file] : notes) {
    std::ofstream(Fresh(folder / file)) << "RIFF";
    auto shape = boost::make_shared<Acl::ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(std::wstring(name));
    shape->Layer.Set(layer.ID.Value);
    Acl::CoordObject c;
    c.R1.Set(origin.R1.Value + 0.00005 + offset);
    c.R2.Set(origin.R2.Value + 0.0001);
    c.R3.Set(std::isfinite(origin.R3.Value) ? origin.R3.Value : 100.0);
    c.CoordSysID.Set(system);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Set({c});
    offset += 0.0001;
    boost::uuids::uuid id{};
    auto* resources = factory->GetResourceCommands();
    const bool added = MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->AddShape_CurMap(shape, &id));
    if (added) Left().shapes.push_back(id);
    if (!added ||
        !MapAccess::ExecuteMapCommand(resources->AddPendingResource((folder / file).wstring(),
                                                                     CKP4AudioFilesScreen::kAudioResourceType, 1)) ||
        !MapAccess::ExecuteMapCommand(resources->AttachPendingResources(Acl::ToGuid(id), true)))
      throw std::runtime_error("a voice note could not be stored");
  }
}

// Where the voice notes go, and what the "no-storage" state found there.
const char* const kVoicePlaces[] = {"Stng/Survey/PhotoAndVoice/InternalMemory", "Stng/Survey/PhotoAndVoice/SDCard"};
std::array<std::wstring, 2>& KeptVoicePlaces() {
  static std::array<std::wstring, 2> kept;
  return kept;
}

void ShowInViewer(CKP4BaseScreen& screen, const std::wstring& current, const std::vector<std::wstring>& images) {
  MediaScreens::GetMediaModel<SCREEN_MODEL::ImageViewerModel>()->Setup(current, images, CGUICommandPtr());
  auto& viewer = dynamic_cast<ImageViewerScreen&>(screen);
  viewer.LoadCurrentImage();
  viewer.InvalidateArea();
}

const bool states[] = {
    ShootStates::Register(ImageViewerScreen::kScreenId, "three-images",
                          [](CKP4BaseScreen& screen) {
                            const std::vector<std::wstring> images = SamplePictures();
                            ShowInViewer(screen, images[1], images);
                          }),
    ShootStates::Register(ImageViewerScreen::kScreenId, "cant-load",
                          [](CKP4BaseScreen& screen) {
                            const fs::path broken = fs::path(GetMapResourceFolder(kMediaScreenshot)) / "broken.png";
                            std::ofstream(Fresh(broken)) << "not a picture";
                            ShowInViewer(screen, broken.wstring(), {broken.wstring()});
                          }),
    // The first look lists the pictures: the sample ones are there before the screen opens.
    ShootStates::RegisterArrange(ViewListenScreen::kScreenId,
                                 [] {
                                   SamplePictures();
                                   MediaScreens::GetMediaModel<SCREEN_MODEL::ViewListenModel>()->SetMode(0);
                                 }),
    ShootStates::Register(ViewListenScreen::kScreenId, "sounds",
                          [](CKP4BaseScreen& screen) {
                            const fs::path folder(GetMapResourceFolder(kMediaVoice));
                            for (const char* name : {"20260104 - 101500 - Voice.wav", "20260104 - 102233 - Voice.wav"})
                              std::ofstream(Fresh(folder / name)) << "RIFF";
                            auto* model = MediaScreens::GetMediaModel<SCREEN_MODEL::ViewListenModel>();
                            model->SetMode(1);
                            dynamic_cast<ViewListenScreen&>(screen).Reload();
                          }),
    ShootStates::Register(CKP4AudioFilesScreen::kScreenId, "list",
                          [](CKP4BaseScreen& screen) {
                            AddSampleVoiceNotes();
                            dynamic_cast<CKP4AudioFilesScreen&>(screen).ShowAudioList();
                          }),
    ShootStates::RegisterLeave(ImageViewerScreen::kScreenId, GiveBack),
    ShootStates::RegisterLeave(ViewListenScreen::kScreenId, GiveBack),
    ShootStates::RegisterLeave(CKP4AudioFilesScreen::kScreenId, GiveBack),
    ShootStates::Register(CKP4RecordVoiceScreen::kScreenId, "no-storage",
                          [](CKP4BaseScreen& screen) {
                            for (std::wstring& kept : KeptVoicePlaces()) kept.clear();
                            for (std::size_t i = 0; i < std::size(kVoicePlaces); ++i) {
                              KeptVoicePlaces()[i] = Settings::GetValueTextById(kVoicePlaces[i]);
                              Settings::SetValueTextById(kVoicePlaces[i], L"off", Settings::kStoreAndMap);
                            }
                            dynamic_cast<CKP4MicrophoneAbstractScreen&>(screen).ApplyStorageChoice();
                          }),
    // The places go back as they were: "Append Voice" (8) and the survey's notes read them too.
    ShootStates::RegisterLeave(CKP4RecordVoiceScreen::kScreenId,
                               [] {
                                 for (std::size_t i = 0; i < std::size(kVoicePlaces); ++i)
                                   if (!KeptVoicePlaces()[i].empty())
                                     Settings::SetValueTextById(kVoicePlaces[i], KeptVoicePlaces()[i],
                                                                Settings::kStoreAndMap);
                                 for (std::wstring& kept : KeptVoicePlaces()) kept.clear();
                               }),
};

}  // namespace

bool MediaShootStatesRegistered() {
  for (const bool state : states)
    if (!state) return false;
  return true;
}
