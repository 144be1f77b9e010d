#pragma once
// Screens kept alive after the user left them, at most one per screen id, shown again on the next
// switch to the id instead of being rebuilt. Only screens whose cacheable flag is set take part;
// a screen that clears its flag later leaves the cache at the next lookup (not destroyed: it then
// belongs to the screen manager). The cache owns the screens it holds.
//
// Clear destroys the cached screens except those named as in use (the screen shown and the one
// being left): those only leave the cache, and the manager destroys them when they are left, so
// a language change or the cache switched off never frees a screen that is still on display.
// GUI thread only.

#include <map>

class CKP4BaseScreen;

class ScreenCache {
 public:
  ScreenCache() = default;
  ScreenCache(const ScreenCache&) = delete;
  ScreenCache& operator=(const ScreenCache&) = delete;
  // Destroys nothing: cached screens are kit children of the main window, which deletes them.
  ~ScreenCache() = default;

  CKP4BaseScreen* Find(int screenId);
  // Find, then shows and enables the screen and all its children again.
  CKP4BaseScreen* Get(int screenId);
  bool Contains(int screenId) { return Find(screenId) != nullptr; }
  // Keeps a cacheable screen under its own id unless the id is cached already.
  void Put(CKP4BaseScreen* screen);
  // Drops the entry; the screen is not destroyed.
  void Remove(int screenId) { screens_.erase(screenId); }
  // Destroys every cached screen but the two in use, and empties the cache.
  void Clear(const CKP4BaseScreen* inUse = nullptr, const CKP4BaseScreen* alsoInUse = nullptr);

  // Drops every entry without destroying (the window's tree took the screens).
  void Forget() { screens_.clear(); }

  bool IsEmpty() const { return screens_.empty(); }
  std::size_t GetSize() const { return screens_.size(); }

 private:
  std::map<int, CKP4BaseScreen*> screens_;
};
