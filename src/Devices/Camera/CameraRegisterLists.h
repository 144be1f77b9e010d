#pragma once

// The sensor's register lists. An entry is bits 0-15 address, 16-23 value, 24-31 mask; a list
// ends with kRegisterListEnd.

#include <cstdint>
#include <vector>

namespace CameraRegisters {

constexpr std::uint32_t kRegisterListEnd = 0xFFFFFFFFu;

constexpr std::uint32_t Entry(std::uint16_t address, std::uint8_t value, std::uint8_t mask = 0) {
  return static_cast<std::uint32_t>(address) | (static_cast<std::uint32_t>(value) << 16) |
         (static_cast<std::uint32_t>(mask) << 24);
}
constexpr std::uint16_t AddressOf(std::uint32_t entry) { return static_cast<std::uint16_t>(entry & 0xFFFFu); }
constexpr std::uint8_t ValueOf(std::uint32_t entry) { return static_cast<std::uint8_t>((entry >> 16) & 0xFFu); }
constexpr std::uint8_t MaskOf(std::uint32_t entry) { return static_cast<std::uint8_t>(entry >> 24); }

enum class Mode { M640x480, M800x600, M1024x768, M1600x1200, M2048x1536, Zoom, SecondZoom };

// Each ends with kRegisterListEnd.
const std::vector<std::uint32_t>& StartupList();
const std::vector<std::uint32_t>& ModeList(Mode mode);

}  // namespace CameraRegisters
