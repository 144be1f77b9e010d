#include "Utils/FileSystem/AtomicFile.h"

#include "../Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using TestSupport::TempRootsTest;

// The number of a process that has ended (the child is reaped at once, so the number is free).
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST_F(TempRootsTest, ASaveRemovesTheTemporariesThatKilledWritersOfTheSameFileLeft) {
  const std::string dead = std::to_string(EndedProcess());
  const std::string own = std::to_string(::getpid());
  // Left by killed writers of this file: they go.
  Write("KP4Settings.ini.tmp." + dead + ".1", "old");
  Write("KP4Settings.ini.tmp." + dead + ".27", "old");
  // Never touched: a live writer (process 1 always runs; this process's other threads), another
  // file's temporary, and names that only look alike.
  const char* kept[] = {"KP4Settings.ini.tmp.1.3", "Other.ini.tmp.DEAD.1", "KP4Settings.ini.tmp.DEAD.x",
                        "KP4Settings.ini.tmp.DEAD", "KP4Settings.ini.tmpx.DEAD.1"};
  for (std::string name : kept) {
    const auto at = name.find("DEAD");
    if (at != std::string::npos) name.replace(at, 4, dead);
    Write(name, "keep");
  }
  Write("KP4Settings.ini.tmp." + own + ".999", "mine");

  ASSERT_TRUE(Util::FileSystem::WriteFileAtomically(Host("KP4Settings.ini"), "[Common]\n"));
  EXPECT_EQ(Read("KP4Settings.ini"), "[Common]\n");
  EXPECT_FALSE(fs::exists(Host("KP4Settings.ini.tmp." + dead + ".1")));
  EXPECT_FALSE(fs::exists(Host("KP4Settings.ini.tmp." + dead + ".27")));
  EXPECT_TRUE(fs::exists(Host("KP4Settings.ini.tmp." + own + ".999")));
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(Host(""))) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u + 5u + 1u);
}

}  // namespace
