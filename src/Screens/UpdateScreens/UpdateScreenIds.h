#pragma once
// The ids of the update screens.

namespace UpdateScreenIds {

inline constexpr int kApplicationChoosing = 9;
inline constexpr int kAnswer = 90;
inline constexpr int kReleaseNotes = 234;
inline constexpr int kUpdateNow = 388;
inline constexpr int kConfigureUpdate = 391;
inline constexpr int kVersions = 392;

}  // namespace UpdateScreenIds
