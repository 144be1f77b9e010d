#include "Utils/Registry/Store.h"
#include "Utils/Registry/StoreFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Registry::Root;
using Registry::Status;
using Registry::Store;
using Registry::Value;
using Registry::ValueType;

const std::wstring kKey = L"SOFTWARE\\KELVO GNSS\\KP4";

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-registry-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    file_ = folder_ + "/sub/registry.txt";
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string ReadFile() const {
    std::ifstream in(file_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string folder_;
  std::string file_;
};

TEST_F(StoreTest, ValuesOfEveryTypeSurviveANewStoreObject) {
  Store store(file_);
  ASSERT_EQ(store.CreateKey(Root::LocalMachine, kKey), Status::Ok);
  const std::wstring awkward = L"line1\nline2 \"quoted\" back\\slash \u00e9\u4e2d\U0001F600\t=x";
  EXPECT_EQ(store.SetValue(Root::LocalMachine, kKey, L"Data Path", Value::String(awkward)), Status::Ok);
  EXPECT_EQ(
      store.SetValue(Root::LocalMachine, kKey, L"Expand", Value::String(L"%X%", ValueType::ExpandString)),
      Status::Ok);
  EXPECT_EQ(store.SetValue(Root::LocalMachine, kKey, L"Count", Value::Dword(0xDEADBEEF)), Status::Ok);
  EXPECT_EQ(store.SetValue(Root::LocalMachine, kKey, L"Blob", Value::Binary({0, 1, 255})), Status::Ok);
  EXPECT_EQ(store.SetValue(Root::LocalMachine, kKey, L"List", Value::Binary({65, 0, 0, 0, 0, 0}, ValueType::MultiString)),
            Status::Ok);
  EXPECT_EQ(store.SetValue(Root::LocalMachine, kKey, L"Empty", Value::String(L"")), Status::Ok);

  Store reopened(file_);
  Value value;
  ASSERT_EQ(reopened.GetValue(Root::LocalMachine, kKey, L"Data Path", value), Status::Ok);
  EXPECT_EQ(value.type, ValueType::String);
  EXPECT_EQ(value.text, awkward);
  ASSERT_EQ(reopened.GetValue(Root::LocalMachine, kKey, L"Expand", value), Status::Ok);
  EXPECT_EQ(value.type, ValueType::ExpandString);
  ASSERT_EQ(reopened.GetValue(Root::LocalMachine, kKey, L"Count", value), Status::Ok);
  EXPECT_EQ(value.dword, 0xDEADBEEFu);
  ASSERT_EQ(reopened.GetValue(Root::LocalMachine, kKey, L"Blob", value), Status::Ok);
  EXPECT_EQ(value.bytes, (std::vector<std::uint8_t>{0, 1, 255}));
  EXPECT_EQ(value.type, ValueType::Binary);
  ASSERT_EQ(reopened.GetValue(Root::LocalMachine, kKey, L"List", value), Status::Ok);
  EXPECT_EQ(value.type, ValueType::MultiString);
  EXPECT_EQ(value.bytes, (std::vector<std::uint8_t>{65, 0, 0, 0, 0, 0}));
  ASSERT_EQ(reopened.GetValue(Root::LocalMachine, kKey, L"Empty", value), Status::Ok);
  EXPECT_EQ(value.text, L"");
  EXPECT_NE(ReadFile().find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\KELVO GNSS\\KP4]"), std::string::npos);
}

TEST_F(StoreTest, KeysAndNamesCompareWithoutCaseAndRootsAreApart) {
  Store store(file_);
  ASSERT_EQ(store.CreateKey(Root::LocalMachine, L"Software\\Kelvo GNSS\\KP4"), Status::Ok);
  ASSERT_EQ(store.SetValue(Root::LocalMachine, L"SOFTWARE\\KELVO GNSS\\KP4\\", L"MapDBVersion",
                           Value::String(L"7")),
            Status::Ok);
  Value value;
  EXPECT_EQ(store.GetValue(Root::LocalMachine, L"software\\kelvo gnss\\kp4", L"mapdbversion", value),
            Status::Ok);
  EXPECT_EQ(value.text, L"7");
  EXPECT_EQ(store.GetValue(Root::CurrentUser, kKey, L"MapDBVersion", value), Status::KeyNotFound);
  EXPECT_EQ(store.GetValue(Root::LocalMachine, kKey, L"Other", value), Status::ValueNotFound);
  EXPECT_EQ(store.SetValue(Root::CurrentUser, kKey, L"x", Value::Dword(1)), Status::KeyNotFound);
}

TEST_F(StoreTest, DeleteKeyTakesItsSubKeysButNotItsNeighbours) {
  Store store(file_);
  store.CreateKey(Root::LocalMachine, L"A\\B");
  store.CreateKey(Root::LocalMachine, L"A\\B\\C");
  store.CreateKey(Root::LocalMachine, L"A\\BC");
  EXPECT_EQ(store.DeleteKey(Root::LocalMachine, L"a\\b"), Status::Ok);
  EXPECT_FALSE(store.KeyExists(Root::LocalMachine, L"A\\B"));
  EXPECT_FALSE(store.KeyExists(Root::LocalMachine, L"A\\B\\C"));
  EXPECT_TRUE(store.KeyExists(Root::LocalMachine, L"A\\BC"));
  EXPECT_EQ(store.DeleteKey(Root::LocalMachine, L"A\\B"), Status::KeyNotFound);
}

TEST_F(StoreTest, DeleteValueReportsAMissingValue) {
  Store store(file_);
  store.CreateKey(Root::LocalMachine, kKey);
  store.SetValue(Root::LocalMachine, kKey, L"v", Value::Dword(3));
  EXPECT_EQ(store.DeleteValue(Root::LocalMachine, kKey, L"V"), Status::Ok);
  EXPECT_EQ(store.DeleteValue(Root::LocalMachine, kKey, L"v"), Status::ValueNotFound);
}

TEST_F(StoreTest, AnUnreadableStoreFileIsAnErrorNotAnEmptyStore) {
  fs::create_directories(file_);  // a folder where the file should be
  Store store(file_);
  Value value;
  EXPECT_EQ(store.GetValue(Root::LocalMachine, kKey, L"x", value), Status::FileError);
  EXPECT_EQ(store.CreateKey(Root::LocalMachine, kKey), Status::FileError);
}

TEST_F(StoreTest, MissingFileReadsAsEmptyAndNoTemporaryIsLeft) {
  Store store(file_);
  EXPECT_FALSE(store.KeyExists(Root::LocalMachine, kKey));
  store.CreateKey(Root::LocalMachine, kKey);
  EXPECT_FALSE(fs::exists(file_ + ".new"));
  EXPECT_TRUE(fs::exists(file_));
}

TEST(StoreValueTest, DataIsTerminatedTextOrMachineOrderNumber) {
  const std::vector<std::uint8_t> text = Value::String(L"ab").Data();
  ASSERT_EQ(text.size(), 3 * sizeof(wchar_t));
  wchar_t units[3];
  std::memcpy(units, text.data(), text.size());
  EXPECT_EQ(std::wstring(units), L"ab");
  const std::vector<std::uint8_t> number = Value::Dword(0x01020304).Data();
  std::uint32_t read = 0;
  ASSERT_EQ(number.size(), 4u);
  std::memcpy(&read, number.data(), 4);
  EXPECT_EQ(read, 0x01020304u);
}

TEST(StoreFileTest, ParseSkipsBrokenValueLinesAndRejectsValuesOutsideAKey) {
  Registry::StoreData data;
  ASSERT_TRUE(Registry::Parse("# c\n[K]\n\"a\"=dword:0000000g\n\"b\"=sz:\"ok\"\n\"c\"=sz:\"open\n", data));
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data.begin()->second.values.size(), 1u);
  Registry::StoreData orphan;
  EXPECT_FALSE(Registry::Parse("\"a\"=dword:1\n", orphan));
}

}  // namespace
