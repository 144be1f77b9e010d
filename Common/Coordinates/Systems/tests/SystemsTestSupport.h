/*
 * Lets tests run conversions and file work without a real map or the device's folders. A test
 * wraps a scripted transformation with MakeSystem and adds it to a TableReader under an id from
 * MakeId; the reader then answers by id and counts its reads. TempRoots points environment
 * variables, which the whole process shares, at a fresh folder, and Host builds the paths that
 * ReadFile and WriteFile take. A derived fixture calls TempRoots::SetUp before it uses Host, and
 * TempRoots::TearDown last.
 */
#pragma once
// Shared pieces of the coordinate-systems tests: scripted transformations, a map reader over a
// table of systems, and temporary folder roots with a program folder of our own.

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/ICoordSysDescriptionReader.h"
#include "PelmorLib/PelmorBase.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace SystemsTest {

// A transformation whose two directions are functions of the test; counts its calls.
class ScriptedTransformation : public SpacialReferencing::PelmorBase {
 public:
  using Step = std::function<bool(double, double, double, double&, double&, double&)>;
  ScriptedTransformation(Step forward, Step inverse) : forward_(std::move(forward)), inverse_(std::move(inverse)) {}
  bool forward(double a, double b, double c, double& x, double& y, double& z) const override {
    ++calls;
    return forward_(a, b, c, x, y, z);
  }
  bool inverse(double a, double b, double c, double& x, double& y, double& z) const override {
    ++calls;
    return inverse_(a, b, c, x, y, z);
  }
  // The copy gets the same steps but starts with calls at 0 and destroyed unset, so calls on it do
  // not show in this object's count.
  PelmorBase* clone() const override { return new ScriptedTransformation(forward_, inverse_); }
  PelmorBase* create() const override { return new ScriptedTransformation(forward_, inverse_); }
  ~ScriptedTransformation() override {
    if (destroyed != nullptr) ++*destroyed;
  }
  // Mutable because forward and inverse are const and still have to count.
  mutable int calls = 0;
  // The int must outlive this object, since the destructor writes to it.
  int* destroyed = nullptr;  // counts this object's deletion when set

 private:
  Step forward_, inverse_;
};

// forward adds (1, 2, 3), inverse subtracts them.
inline ScriptedTransformation* MakeShift() {
  // Both directions succeed for any input: forward turns (10, 20, 30) into (11, 22, 33), and
  // inverse turns that back.
  return new ScriptedTransformation(
      [](double a, double b, double c, double& x, double& y, double& z) {
        x = a + 1;
        y = b + 2;
        z = c + 3;
        return true;
      },
      [](double a, double b, double c, double& x, double& y, double& z) {
        x = a - 1;
        y = b - 2;
        z = c - 3;
        return true;
      });
}

inline GUID MakeId(unsigned char last) {
  GUID id{};
  // Ids made here differ in this last byte alone, so equal arguments give equal ids.
  id.Data4[7] = last;
  id.Data1 = 0x11111111u;
  return id;
}

// Orders by the bytes as they lie in memory: consistent within a run, but not the numeric order of
// the fields.
inline bool operator<(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) < 0; }

// The systems of a pretend current map.
class TableReader : public CS::ICoordSysDescriptionReader {
 public:
  // Adding an id a second time replaces its system.
  void Add(const GUID& id, const CoordinateSystem& system) { systems_[Key(id)] = system; }
  bool ReadCoordSysDescription(const GUID& id, CoordinateSystem& system) override {
    // Counted before the lookup, so a read that finds nothing counts too; it leaves the caller's
    // system as it was.
    ++reads;
    const auto found = systems_.find(Key(id));
    if (found == systems_.end()) return false;
    system = found->second;
    return true;
  }
  int reads = 0;

 private:
  // The explicit length keeps the zero bytes, of which ids from MakeId have many; a plain C string
  // would end at the first.
  static std::string Key(const GUID& id) { return std::string(reinterpret_cast<const char*>(&id), sizeof id); }
  std::map<std::string, CoordinateSystem> systems_;
};

inline CoordinateSystem MakeSystem(SpacialReferencing::PelmorBase* transformation, int type, const std::wstring& name,
                                   const GUID& id) {
  CoordinateSystem system;
  // The last argument is 0 with a transformation and 1 without one.
  system.Assign(CS::TransformationHandle(transformation, true), type, name, id, transformation ? 0 : 1);
  return system;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::string& path, const std::string& content, bool executable = false) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The temporary stream closes at the end of this statement, so a script is complete before it is
  // made executable and run.
  std::ofstream(path, std::ios::binary) << content;
  if (executable) ::chmod(path.c_str(), 0755);
}

// Every folder root in a fresh temporary folder: program, data and GeoData folders included.
// With YQ_TEST_KEEP_DIR set, a test may copy what it wants to keep there.
class TempRoots : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp puts the real name in place of the X characters.
    char pattern[] = "/tmp/yq-coordsys-XXXXXX";
    root_ = ::mkdtemp(pattern);
    Set("YQ_DEVICE_ROOT", root_ + "/device");
    Set("YQ_PROGRAM_DIR", root_ + "/program");
    Set("YQ_DATA_DIR", root_ + "/data");
    Set("YQ_GEODATA_DIR", root_ + "/geodata");
    // Values inherited from the caller's environment must not reach the test.
    for (const char* name : {"YQ_NAND_ROOT", "YQ_SDCARD_ROOT", "YQ_REGISTRY_FILE"}) ::unsetenv(name);
    // The geodata folder is only named above, not created; a test that needs it there makes it.
    for (const char* folder : {"/device", "/program", "/data"}) std::filesystem::create_directories(root_ + folder);
    // Comes after the variables are set, so that the reload sees the new values.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  void TearDown() override {
    std::filesystem::remove_all(root_);
    // The variables are removed, not put back to what they were before SetUp.
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR", "YQ_GEODATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  static void Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }
  std::string Host(const std::string& relative) const { return root_ + "/" + relative; }

  std::string root_;
};

}  // namespace SystemsTest
