// A writer killed in the middle of a multi-row write leaves a consistent file with whole lists.
#include <csignal>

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

// Tells the parent through `written` once the first list is in the file, then writes on until it
// is killed; nearly all of its time is spent inside a list's transaction.
[[noreturn]] void WriteListsForever(const std::wstring& folder, const Guid& shape, int written) {
  MapDb map;
  map.SetFolder(folder);
  if (map.Open() != Result::Ok) _exit(2);
  for (bool told = false;; told = true) {
    std::vector<MapsDbCoordRecord> list(kListSize);
    for (auto& c : list) c.coordSysId = Wgs84GeodeticId();
    if (map.AddCoordinates(list, shape, true) != Result::Ok) _exit(3);
    if (!told && write(written, "1", 1) != 1) _exit(4);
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
  int written[2];
  ASSERT_EQ(0, pipe(written));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(written[0]);
    WriteListsForever(temp.Wide("m"), shape, written[1]);
  }
  close(written[1]);

  // The writer is killed once it wrote its first list, while it writes the next ones (a writer
  // that failed closes the pipe, and the kill finds it ended).
  char told = 0;
  EXPECT_EQ(1, read(written[0], &told, 1));
  close(written[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with " << WEXITSTATUS(status);

  FileLook look(temp.Path() / "m" / "data.db");
  EXPECT_TRUE(look.Consistent());
  const int coords = look.Int("SELECT COUNT(*) FROM Coords");
  EXPECT_GE(coords, kListSize);
  EXPECT_EQ(0, coords % kListSize);
  MapDb map;
  map.SetFolder(temp.Wide("m"));
  EXPECT_EQ(Result::Ok, map.Open());
  map.Close();
}

}  // namespace
}  // namespace MapsDbTest
