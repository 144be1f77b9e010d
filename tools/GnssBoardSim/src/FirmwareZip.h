#pragma once
// The images of a firmware zip as the simulated boot loader knows them (entry name -> bytes),
// and the fixture archive `--make-firmware` writes: a RAM loader, a main firmware and a
// power-board image of seeded random bytes whose header ids fit the simulated board.

#include <cstdint>
#include <map>
#include <string>

namespace GnssSim {

struct FirmwareImages {
  std::map<std::string, std::string> entries;  // every non-empty ".ldr" / ".ldp" entry
  std::string error;                           // empty when the zip was read

  // The first entry whose file name (after the last "/") is `fileName`, ignoring case.
  const std::string* Find(const std::string& fileName) const;
  static std::string FileName(const std::string& entry);
};

FirmwareImages ReadFirmwareZip(const std::string& path);

struct FixtureOptions {
  std::uint64_t seed = 1;
  int hardwareId = 0x8c;
  int ramLoaderVersion = 2;  // 3 or more: flash blocks of 2048 bytes
  std::size_t mainSize = 40000;
  std::size_t powerBoardSize = 9000;
  std::size_t ramLoaderSize = 3000;
};

// Writes "fw/_0floader.ldr", "fw/01f_main.ldp" and "fw/13f_mcus.ldp"; false with `error` set.
bool WriteFirmwareFixture(const std::string& path, const FixtureOptions& options, std::string& error);

}  // namespace GnssSim
