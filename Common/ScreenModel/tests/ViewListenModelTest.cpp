#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Media/MediaFolders.h"
#include "ScreenModel/Media/ViewListenModel.h"
#include "Survey/tests/MapWorld/ProgramModelsFixture.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

#include <fstream>

namespace {

using SCREEN_MODEL::ViewListenModel;

class ViewListen : public ScreenModelsTest::ProgramModelsTest {
 protected:
  void Put(int kind, const std::string& name) {
    const std::string folder = Util::WideToUtf8(GetMapResourceFolder(kind));
    std::ofstream(folder + "/" + name) << "x";
  }
  static std::vector<std::wstring> Names(const SCREEN_MODEL::MediaFileList& list) {
    std::vector<std::wstring> names;
    for (const auto& entry : list) names.push_back(entry.name);
    return names;
  }
};

TEST_F(ViewListen, ModeChangesNotifyOnceAndUnknownModesListNothing) {
  ViewListenModel model;
  std::vector<int> seen;
  model.SetMode(1);  // without a handler the mode is only stored
  EXPECT_EQ(model.GetMode(), 1);
  model.changeHandler = [&seen, &model](int mode) { seen.push_back(mode * 10 + model.GetMode()); };
  model.SetMode(1);
  model.SetMode(0);
  model.SetMode(2);
  EXPECT_EQ(seen, (std::vector<int>{0, 22}));
  EXPECT_TRUE(model.GetFiles(true).empty());
  EXPECT_TRUE(model.GetFilePaths().empty());
}

TEST_F(ViewListen, PicturesComeByKindPngOnlyAndRecordingsAlwaysWithPaths) {
  Put(kMediaScreenshot, "shot1.png");
  Put(kMediaScreenshot, "shot2.PNG");
  Put(kMediaScreenshot, "notes.txt");
  Put(kMediaPhotos, "photo1.png");
  Put(kMediaPhotos, "photo2.jpg");
  Put(kMediaVoice, "voice1.wav");
  Put(kMediaVoice, "stray.png");

  ViewListenModel model;
  std::vector<std::wstring> bare = Names(model.GetFiles(false));
  ASSERT_EQ(bare.size(), 3u);
  // Screenshots first (in listing order), then the photos.
  EXPECT_EQ(std::vector<std::wstring>(bare.begin(), bare.begin() + 2).size(), 2u);
  EXPECT_TRUE((bare[0] == L"shot1.png" && bare[1] == L"shot2.PNG") || (bare[0] == L"shot2.PNG" && bare[1] == L"shot1.png"));
  EXPECT_EQ(bare[2], L"photo1.png");
  const auto files = model.GetFiles(false);
  EXPECT_NE(files.front().lastWriteTime.dwLowDateTime | files.front().lastWriteTime.dwHighDateTime, 0u);

  const std::vector<std::wstring> paths = model.GetFilePaths();
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[2], Util::CombinePath(GetMapResourceFolder(kMediaPhotos), L"photo1.png"));

  model.SetMode(1);
  EXPECT_EQ(Names(model.GetFiles(false)),
            (std::vector<std::wstring>{Util::CombinePath(GetMapResourceFolder(kMediaVoice), L"voice1.wav")}));
  EXPECT_EQ(model.GetFilePaths(), ViewListenModel::ListAudioPaths());
}

}  // namespace
