#pragma once
// The coordinate systems in use: the current system made from the selected favourite, ten slots
// (one per map layer index 0-9), the user's favourites kept in "Favorites.db3" in the GeoData
// folder, the paths of the catalogue and favourites databases, the making of systems from
// transformation scripts and the transformation-list request to the tool Pelmor.
//
// Belongs to the GUI thread: no lock. Code on other threads works on copies of the records.
//
// Positions in the favourites list are indices; any index not below the list size is the end
// position (kEndPosition is the one the finders hand out), and every operation accepts it.

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/CoordinateSystemFavorite.h"
#include "Coordinates/Systems/TransformList.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The eleven fields of a transformation-list request, in the order the tool reads them.
struct TransformListRequest {
  std::wstring sourceSystem, sourceZone, sourceVerticalSystem, sourceVerticalZone, sourceGeoid;
  std::wstring targetSystem, targetZone, targetVerticalSystem, targetVerticalZone, targetGeoid;
  std::wstring language;
};

class CoordinateSystemsManager {
 public:
  using Position = std::size_t;
  static constexpr Position kEndPosition = static_cast<Position>(-1);
  static constexpr std::size_t kSlotCount = 10;
  static constexpr int kHomeScreen = 168;
  // The longest request field the tool reads as one line.
  static constexpr std::size_t kMaxRequestField = 1022;

  // Points PelmorLib's data folder at the GeoData folder (created when missing). Reads nothing.
  CoordinateSystemsManager();
  // Releases every record, then empties PelmorLib's cache of mapped grid files. Saves nothing:
  // the application saves just before.
  ~CoordinateSystemsManager();
  CoordinateSystemsManager(const CoordinateSystemsManager&) = delete;
  CoordinateSystemsManager& operator=(const CoordinateSystemsManager&) = delete;

  CoordinateSystem& GetCurrent() { return current_; }
  // An index above 9 throws the integer 0.
  CoordinateSystem& GetSlot(unsigned index);
  std::vector<CoordinateSystemFavorite>& GetFavorites() { return favorites_; }

  int GetReturnScreen() const { return returnScreen_; }
  // The previous screen id.
  int SetReturnScreen(int screen);
  bool GetAllowNoTransformation() const { return allowNoTransformation_; }
  void SetAllowNoTransformation(bool allow) { allowNoTransformation_ = allow; }

  Position FindSelectedFavorite() const;
  Position FindNoTransformationFavorite() const;
  bool HasNoTransformationFavorite() const;
  // True at the end position or when the favourite has no script.
  bool HasNoScript(Position position) const;
  // The key is the four texts CoordinateSystemID, CoordinateSystemZN, VerticalSystemID and
  // VerticalSystemZN, compared whole and with case; the first favourite with it is the one.
  Position FindFavorite(const std::wstring& systemId, const std::wstring& systemZone,
                        const std::wstring& verticalId, const std::wstring& verticalZone) const;
  // The first favourite with the key of the one at index; end when index is past the list.
  Position FindFavoriteLike(std::size_t index) const;

  // The list operations answer 1 for success, 0 otherwise. Those that change the list or a
  // Selected flag save afterwards; a failed save does not change their result (the in-memory list
  // stays the truth until the next save, whose own result tells).
  int ApplyFavorite(Position position);
  int ApplySelectedFavorite();
  int ApplyFavoriteToSlot(unsigned slot, Position position);
  int ApplySelectedFavoriteToSlot(unsigned slot);
  int SelectFavorite(Position position);
  int SelectFavoriteByKey(const std::wstring& systemId, const std::wstring& systemZone,
                          const std::wstring& verticalId, const std::wstring& verticalZone);
  int SelectFavoriteByIndex(std::size_t index);
  void SelectWgs84IfNoTransformation();
  // The selected favourite cannot be removed.
  int RemoveFavorite(const std::wstring& systemId, const std::wstring& systemZone,
                     const std::wstring& verticalId, const std::wstring& verticalZone);
  int AddOrUpdateFavorite(const std::wstring& systemId, const std::wstring& systemZone,
                          const std::wstring& verticalId, const std::wstring& verticalZone,
                          const std::wstring& compoundName, const std::wstring& typeText,
                          const std::wstring& script, bool select);
  // The built-in local system without transformation, at most one of it.
  int AddUnknownCS(bool select);

  // Reads the favourites database (appending to the list) and makes sure one favourite is
  // selected; 0 for no rows or a database that cannot be read.
  int LoadFavorites();
  // Rewrites the whole table in list order in one transaction; 0, with the stored favourites
  // untouched, when anything fails.
  int SaveFavorites();

  // "<GeoData>/CoordinateSystemDB.db3" and "<GeoData>/Favorites.db3". A file that does not exist
  // there is first copied from the program folder; an existing one is never replaced. The
  // catalogue's grid and geoid files (".gsb", ".DAC", ".gtx") are seeded the same way.
  std::wstring GetDatabasePath();
  std::wstring GetFavoritesPath();

  // Makes target from a script; false when the factory built no transformation (the target then
  // still gets type, name, id and flag). The flag is 1 whenever the script names no model.
  static bool CreateTransformation(const std::wstring& script, int type, const std::wstring& name, const GUID& id,
                                   CoordinateSystem& target);
  // A fresh random GUID as 36 lower-case characters with "_" in place of "-".
  static std::wstring NewGuidText();

  // Asks the tool Pelmor (beside the program) for the transformations from one system to
  // another. 1 when an answer was read and parsed (also partly: a malformed answer keeps the
  // entries before the fault), 0 on any failure with the list empty.
  int FetchTransformList(TransformEntryList& list, const TransformListRequest& request);
  int FetchTransformList(TransformEntryList& list, const std::wstring& sourceSystem, const std::wstring& sourceZone,
                         const std::wstring& sourceVerticalSystem, const std::wstring& sourceVerticalZone,
                         const std::wstring& sourceGeoid, const std::wstring& targetSystem,
                         const std::wstring& targetZone, const std::wstring& targetVerticalSystem,
                         const std::wstring& targetVerticalZone, const std::wstring& targetGeoid,
                         const std::wstring& language);
  // The geoid the GeoData catalogue holds for a vertical system, as the TransformationID a
  // request's geoid field takes: the preferable one, else the first by identifier. Empty without
  // a vertical system or when the catalogue has no geoid for it.
  std::wstring FindGeoid(const std::wstring& verticalSystem, const std::wstring& verticalZone) const;
  // "intrans.txt" and "outtrans.txt" are written in the program folder, or in this folder when
  // one is set, and stay there after the call until the next request replaces them.
  void SetRequestFolder(const std::wstring& folder) { requestFolder_ = folder; }

 private:
  int ApplyTo(CoordinateSystem& target, Position position);
  Position FindFavorite(const FavoriteKey& key) const;
  bool Valid(Position position) const { return position < favorites_.size(); }
  void SaveAfterChange();
  std::wstring SeededPath(const wchar_t* fileName);
  void SeedGridFiles();

  CoordinateSystem current_;
  std::array<CoordinateSystem, kSlotCount> slots_;
  std::vector<CoordinateSystemFavorite> favorites_;
  int returnScreen_ = kHomeScreen;
  bool allowNoTransformation_ = true;
  std::wstring requestFolder_;

};

namespace CS {
// The host folder that stands for "\Mounted Volume\GeoData" (YQ_GEODATA_DIR), created when
// missing. The device path itself is the storage helpers' GetGeoDataFolder.
std::wstring GetHostGeoDataFolder();
}  // namespace CS
// The data folder PelmorLib currently uses.
std::wstring GetTransformationDataPath();

// Every occurrence of searched replaced in place, searching from the start; after each
// replacement the search resumes where the replacement was put, so "aabb" with "ab" by "a" gives
// "aa". A replacement must not hold the searched text (no caller hands one in).
void ReplaceAll(std::wstring& text, const std::wstring& searched, const std::wstring& replacement);
void ReplaceAll(std::string& text, const std::string& searched, const std::string& replacement);

// printf-style text: formatted into 1024 characters, the buffer doubled until the text fits. A
// format the C library cannot write at any length (an unencodable wide character) would double
// the buffer forever; past 1 MiB characters the result is empty instead.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::wstring FormatText(const wchar_t* format, ...);

// The pieces between the delimiter characters, in order; adjacent delimiters give an empty piece
// and a text without delimiters is one piece.
std::vector<std::string> SplitText(const std::string& text, const std::string& delimiters);
std::vector<std::wstring> SplitText(const std::wstring& text, const std::wstring& delimiters);
