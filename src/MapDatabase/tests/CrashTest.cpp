// A writer killed in the middle of a multi-row write leaves a consistent file with whole lists.
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "TestSupport.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

constexpr int kListSize = 500;

[[noreturn]] void WriteListsForever(const std::wstring& folder, const Guid& shape) {
  MapDb map;
  map.SetFolder(folder);
  if (map.Open() != Result::Ok) _exit(2);
  for (;;) {
    std::vector<MapsDbCoordRecord> list(kListSize);
    for (auto& c : list) c.coordSysId = Wgs84GeodeticId();
    if (map.AddCoordinates(list, shape, true) != Result::Ok) _exit(3);
  }
}

TEST(Crash, KilledWriterLeavesWholeListsOnly) {
  TempFolder temp;
  const Guid shape = Guid::New();
  {
    MapDb map;
    map.SetFolder(temp.Wide("m"));
    ASSERT_EQ(Result::Ok, map.Create());
    MapsDbLayerRecord layer;
    layer.coordSysId = Wgs84GeodeticId();
    ASSERT_EQ(Result::Ok, map.AddLayer(layer, true));
    ASSERT_EQ(Result::Ok,
              map.ExecuteSql("INSERT INTO GeometryObjects VALUES (" + BlobLiteral(shape) + ",'S',0,5," +
                             BlobLiteral(layer.ID()) + ",NULL,0,0,0,0,0,0,-1,NULL,NULL,NULL,NULL)"));
    ASSERT_EQ(Result::Ok, map.Close());
  }
  const fs::path journal = temp.Path() / "m" / "data.db3-journal";

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) WriteListsForever(temp.Wide("m"), shape);

  // Wait until the writer is inside a transaction (its journal is there), then kill it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::error_code ec;
  while (!(fs::exists(journal, ec) && fs::file_size(journal, ec) > 0) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with " << WEXITSTATUS(status);

  FileLook look(temp.Path() / "m" / "data.db3");
  EXPECT_TRUE(look.Consistent());
  EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM Coords") % kListSize);
  MapDb map;
  map.SetFolder(temp.Wide("m"));
  EXPECT_EQ(Result::Ok, map.Open());
  map.Close();
}

}  // namespace
}  // namespace MapsDbTest
