#pragma once
// Global kit switches set by number. The kit itself reads none of them; they are kept so that
// callers can set and read them back.

class CGUIProperties {
 public:
  static void SetGlobalBoolProperty(int id, bool value);
  // False for a property never set.
  static bool GetGlobalBoolProperty(int id);
};
