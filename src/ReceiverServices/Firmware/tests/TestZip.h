#pragma once
// Firmware zips for the tests, made with the "zip" tool from random image bytes.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace FirmwareTest {

std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed);
// A RAM image header: loader version at offset 8, RAM hardware id at 16 (big-endian).
std::vector<std::uint8_t> RamImage(std::size_t size, std::uint32_t loaderVersion, std::uint32_t hardwareId, unsigned seed);
// A flash image whose hardware id lies at offset 19.
std::vector<std::uint8_t> FlashImage(std::size_t size, std::uint8_t hardwareId, unsigned seed);

// A fresh folder under the test temp folder.
std::string TempFolder(const std::string& name);
// Writes the files (entry name -> bytes) below folder and zips them (stored when store is set).
std::string MakeZip(const std::string& folder, const std::map<std::string, std::vector<std::uint8_t>>& files, bool store = false);

}  // namespace FirmwareTest
