// The board's device object against the simulated board: the firmware version text and number,
// the hardware text, a firmware upload, and the restart after it through the power switch.
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"

#include "BoardScenario.h"
#include "ComBoardSimulator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <unistd.h>

namespace {

// Runs the whole update in the order the device needs: prepare, upload, wait for the board's
// reboot, finish. The version text is read before and after, so the last check shows that the
// device talks to the board again.
TEST(WQComBoard, UpdateAndRestart) {
  ComBoardSim::ComBoardSimulator board(ComBoardSim::BoardScenario{});
  board.Open(L"COM91");
  ASSERT_TRUE(board.Start());
  Util::ScaledSleeper sleeper(0.01);
  // The switch below writes into this vector by reference. It is declared before the device, as
  // are the board and the sleeper, so all three outlive it.
  std::vector<bool> power;
  WQComBoard::Setup setup;
  setup.address = L"Serial:COM91:115200";
  setup.power = [&](bool on) {
    power.push_back(on);
    return true;
  };
  setup.sleeper = &sleeper;
  WQComBoard device(std::move(setup));
  EXPECT_EQ(L" 1.4 Rev 02 B7", device.GetFirmwareVersionText());
  EXPECT_EQ(1, device.GetSimSlot());
  EXPECT_TRUE(device.SwitchSim(2));
  EXPECT_EQ(2, device.GetSimSlot());
  EXPECT_TRUE(device.SwitchSim(1));

  char path[] = "/tmp/comboard-image-XXXXXX";
  // mkstemp replaces the X's in place, which is why the path is a writable array. The descriptor
  // is closed at once because the image is written through the name.
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  // A fixed seed gives the same 300 bytes on every run, so a failing upload can be repeated.
  std::mt19937 random(91);
  std::string image(300, '\0');
  for (char& c : image) c = static_cast<char>(random() & 0xFF);
  // The temporary stream is destroyed at the end of this statement, so the image is flushed and
  // closed before the upload opens it. Writing a std::string goes by its size, so zero bytes in
  // the image do not cut it short.
  std::ofstream(path, std::ios::binary) << image;
  EXPECT_EQ(0, device.PrepareFirmwareUpdate());
  EXPECT_TRUE(device.GetModel().IsSuspended()) << "the port is lent from the preparation on";
  // Counted after the preparation: the refused switch and the empty temperature that follow must
  // not add a single line to what the board has heard.
  const std::size_t heard = board.Lines().size();
  EXPECT_FALSE(device.SwitchModule(1, false));
  EXPECT_EQ(L"", device.GetTemperatureText());
  EXPECT_EQ(heard, board.Lines().size()) << "nothing of the model's own between preparation and upload";
  EXPECT_EQ(0, device.UpdateFirmware(std::wstring(path, path + std::strlen(path))));
  std::remove(path);
  // Compares the first 300 bytes only; whatever the board may have received behind the image does
  // not matter here.
  EXPECT_EQ(image, board.ReceivedImage().substr(0, image.size()));
  EXPECT_FALSE(device.GetModel().IsSuspended()) << "the upload clears the suspension";

  // The restart is not begun until the board has noted its reboot, since the rate checked below is
  // the one it comes back with.
  ASSERT_TRUE(board.WaitForNote("rebooted, clock 600", 5000));
  EXPECT_EQ(0, device.FinishFirmwareUpdate());
  // Exactly one off and one on, in this order. A switch during preparation or upload would show up
  // as a further entry.
  EXPECT_EQ((std::vector<bool>{false, true}), power);
  EXPECT_EQ(600, device.GetModel().GetDetectedBaudRate()) << "detected afresh at the rebooted board's rate";
  EXPECT_EQ(L" 1.4 Rev 02 B7", device.GetFirmwareVersionText());
}

TEST(WQComBoard, RejectingBoardReadsAsVersionZero) {
  ComBoardSim::BoardScenario scenario;
  scenario.startHigh = true;
  scenario.rejecting = true;
  ComBoardSim::ComBoardSimulator board(scenario);
  board.Open(L"COM92");
  ASSERT_TRUE(board.Start());
  Util::ScaledSleeper sleeper(0.01);
  WQComBoard::Setup setup;
  setup.address = L"Serial:COM92:115200";
  setup.sleeper = &sleeper;
  WQComBoard device(std::move(setup));
  ASSERT_TRUE(device.GetModel().Connect());
  // The text keeps all that follows the head, here a line break and a second line as well, and the
  // number read from it must still be 0.0.0.0.
  EXPECT_EQ(L" 0.0 Rev 00 B0\r\n@00", device.GetFirmwareVersionText());
  EXPECT_EQ(device.GetFWVersion(), Util::CVersion(0, 0, 0, 0));
  EXPECT_FALSE(device.SwitchModule(1, true));
}

// The readings the device asks the board for, each by its "STATE" name.
TEST(WQComBoard, Readings) {
  ComBoardSim::BoardScenario scenario;
  scenario.startHigh = true;
  // Set to something other than "YES", so IsPLLLocked has to give false from a real answer; the
  // four numbers come from the scenario's own defaults.
  scenario.values["PLL"] = "NO";
  ComBoardSim::ComBoardSimulator board(scenario);
  board.Open(L"COM96");
  ASSERT_TRUE(board.Start());
  Util::ScaledSleeper sleeper(0.01);
  WQComBoard::Setup setup;
  setup.address = L"Serial:COM96:115200";
  setup.sleeper = &sleeper;
  // There is no Connect call in this test: the first reading has to work without one.
  WQComBoard device(std::move(setup));
  EXPECT_DOUBLE_EQ(3.31, device.GetBTWFADC());
  EXPECT_DOUBLE_EQ(3.62, device.Get3V6ADC());
  EXPECT_DOUBLE_EQ(7.40, device.GetMDMADC());
  EXPECT_DOUBLE_EQ(0.12, device.GetMDMCURRADC());
  EXPECT_FALSE(device.IsPLLLocked());
  // One line for each name shows that a reading is asked for once and is not repeated on behalf of
  // another.
  for (const char* name : {"STATE BTWFADC", "STATE 3V6ADC", "STATE MDMADC", "STATE MDMCURRADC", "STATE PLL"})
    EXPECT_EQ(1, board.CountLines(name)) << name;
}

// The setup has no receiver, address or sleeper, so this also shows that the device can be built
// without them. The -1 comes from the model refusing to suspend.
TEST(WQComBoard, BoardOverTheGnssBoardTakesNoFirmware) {
  WQComBoard::Setup setup;
  setup.controllingMode = 2;
  WQComBoard device(std::move(setup));
  EXPECT_EQ(-1, device.PrepareFirmwareUpdate());
}

// One state text answers for every module: the spectrum record reads it once and asks each
// module of it, and a module switched since is judged by the text as it was read.
TEST(WQComBoard, ModulesAreJudgedFromOneStateText) {
  ComBoardSim::BoardScenario scenario;
  scenario.startHigh = true;
  ComBoardSim::ComBoardSimulator board(scenario);
  board.Open(L"COM93");
  ASSERT_TRUE(board.Start());
  Util::ScaledSleeper sleeper(0.01);
  WQComBoard::Setup setup;
  setup.address = L"Serial:COM93:115200";
  setup.sleeper = &sleeper;
  WQComBoard device(std::move(setup));
  ASSERT_TRUE(device.GetModel().Connect());
  // One module on and another off, so that a single text must give both answers and a constant
  // result would fail.
  ASSERT_TRUE(device.SwitchModule(4, true));
  ASSERT_TRUE(device.SwitchModule(1, false));
  std::wstring states;
  device.ReadModuleStates(states);
  ASSERT_FALSE(states.empty());
  EXPECT_TRUE(device.IsModuleOn(4, states));
  EXPECT_FALSE(device.IsModuleOn(1, states));
  ASSERT_TRUE(device.SwitchModule(1, true));
  // The board has module 1 on by now, but the old text still says off; asking the board again here
  // would give true.
  EXPECT_FALSE(device.IsModuleOn(1, states)) << "the text read before the switch";
  device.ReadModuleStates(states);
  EXPECT_TRUE(device.IsModuleOn(1, states));
}

// The board's version texts keep everything behind their ten-character head, the blank
// included; a reply without its marker is asked twice and gives nothing.
TEST(WQComBoard, VersionTextsBehindTheirHead) {
  // In the first row ten characters go: "FW Version 1.4 Rev 02 B7" leaves " 1.4 Rev 02 B7", read
  // as 1, 4, 2, 7, and "HW Version 2.0" leaves " 2.0". The second row carries the same numbers
  // without the markers, so they must be ignored and each question asked twice.
  const struct {
    const wchar_t* port;
    const char* software;
    const char* hardware;
    const wchar_t* firmwareText;
    std::optional<Util::CVersion> firmware;  // none: unset
    const wchar_t* hardwareText;
    int askedSoftware;
    int askedHardware;
  } cases[] = {
      {L"COM94", "FW Version 1.4 Rev 02 B7", "HW Version 2.0", L" 1.4 Rev 02 B7", Util::CVersion(1, 4, 2, 7), L" 2.0", 1, 1},
      {L"COM95", "Board 1.4 Rev 02 B7", "Board 2.0", L"", std::nullopt, L"", 2, 2},
  };
  for (const auto& c : cases) {
    ComBoardSim::BoardScenario scenario;
    scenario.startHigh = true;
    scenario.values["INFO SW"] = c.software;
    scenario.values["INFO HW"] = c.hardware;
    ComBoardSim::ComBoardSimulator board(scenario);
    board.Open(c.port);
    ASSERT_TRUE(board.Start());
    Util::ScaledSleeper sleeper(0.01);
    WQComBoard::Setup setup;
    setup.address = std::wstring(L"Serial:") + c.port + L":115200";
    setup.sleeper = &sleeper;
    WQComBoard device(std::move(setup));
    ASSERT_TRUE(device.GetModel().Connect());
    // Drops what connecting sent, so the counts below cover the two text getters alone.
    board.GetTranscript().Clear();
    EXPECT_EQ(device.GetFirmwareVersionText(), c.firmwareText) << c.software;
    EXPECT_EQ(device.GetHWVersionText(), c.hardwareText) << c.hardware;
    int software = 0;
    int hardware = 0;
    for (const GnssSim::TranscriptEntry& line : board.GetTranscript().Received()) {
      if (line.bytes.find("info sw") != std::string::npos) ++software;
      if (line.bytes.find("info hw") != std::string::npos) ++hardware;
    }
    EXPECT_EQ(software, c.askedSoftware) << c.software;
    EXPECT_EQ(hardware, c.askedHardware) << c.hardware;
    // Has to stay behind the counting loop: it asks for the software information again and would
    // raise that count.
    const Util::CVersion firmware = device.GetFWVersion();
    if (c.firmware) EXPECT_EQ(firmware, *c.firmware) << c.software;
    else EXPECT_FALSE(firmware.IsValid()) << c.software;
  }
}

}  // namespace
