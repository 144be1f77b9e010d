/*
 * Holds the user's favourites as an in-memory list read from SQLite, and turns their stored
 * scripts into usable coordinate systems through PelmorFactory. A finder yields an index into the
 * list, an apply call builds the current system or a slot from the entry there, and select, add
 * and remove calls edit the list and then rewrite the whole table. The constructor sets
 * PelmorLib's data folder before this object makes any transformation, and LoadFavorites has to
 * run before stored favourites can be found or applied. FetchTransformList and FindGeoid read the
 * catalogue in the GeoData folder without seeding it, so on a fresh folder GetDatabasePath must be
 * called first. The text helpers for replacing, formatting and splitting are free functions that
 * keep no state.
 */
#include "Coordinates/Systems/CoordinateSystemsManager.h"

#include "Coordinates/Systems/TransformListExchange.h"
#include "PelmorLib/PelmorFactory.h"
#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/Query.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <boost/uuid/random_generator.hpp>

#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// The favourite looked up by key, with the other three key texts empty, when a replacement
// selection is needed; if it is not in the list, index 0 is tried.
const wchar_t kWgs84SystemId[] = L"CSG_WGS_84";

// Template for AddUnknownCS, which swaps the quoted target id "CSL_NONE" for a unique one. Keep
// that id directly between its quotes, or the swap finds nothing and the favourite's key no longer
// matches its script.
const wchar_t kUnknownSystemScript[] =
    L"<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME=\"WGS 84\" SOURCE_COORDINATE_SYSTEM_ID=\"CSG_WGS_84\" "
    L"SOURCE_COORDINATE_SYSTEM_ZN=\"\" SOURCE_VERTICAL_SYSTEM_ID=\"\" SOURCE_VERTICAL_SYSTEM_ZN=\"\" "
    L"TARGET_COORDINATE_SYSTEM_NAME=\"Unknown\" TARGET_COORDINATE_SYSTEM_ID=\"CSL_NONE\" "
    L"TARGET_COORDINATE_SYSTEM_ZN=\"\" TARGET_VERTICAL_SYSTEM_ID=\"\" TARGET_VERTICAL_SYSTEM_ZN=\"\" "
    L"LANGUAGE_ID=\"en-US\"><TRANSFORM NAME=\"No transformation\" selected=\"true\"><MDL_NONE /></TRANSFORM>"
    L"</TRANSFORM_LIST>";

// Compares the lower-cased extension, so "X.GSB" and "x.gsb" both match. The extension starts at
// the last dot, and a name that is nothing but ".gsb" counts as having none.
bool IsGridFileName(const std::string& name) {
  const std::string extension = boost::algorithm::to_lower_copy(std::filesystem::path(name).extension().string());
  return extension == ".gsb" || extension == ".dac" || extension == ".gtx";
}

// ENOENT only: a file that exists but cannot be read right now is never replaced by the seed.
// Where the request and answer are written: the program folder, beside the tool, unless a folder
// was set.
std::wstring RequestFolder(const std::wstring& chosen) {
  return chosen.empty() ? Util::GetProgramDirectory() : chosen;
}

}  // namespace

std::wstring CS::GetHostGeoDataFolder() {
  const std::wstring folder = Util::GetFolderRoot(Util::FolderRoot::GeoData);
  if (!Util::DirectoryExists(folder)) Util::CreateDirectoryRecursive(folder.c_str());
  return folder;
}

// The null test is needed because building a std::wstring from a null pointer is undefined
// behaviour; an unset path is reported as empty text.
std::wstring GetTransformationDataPath() {
  const wchar_t* path = SpacialReferencing::PelmorBase::GetDataPath();
  return path != nullptr ? std::wstring(path) : std::wstring();
}

namespace {

// The search resumes where the replacement went in, so a replacement and the text after it can
// make a new occurrence. No caller hands in a replacement that holds the searched text.
template <typename Text>
void ReplaceEvery(Text& text, const Text& searched, const Text& replacement) {
  // An empty searched text is found at every position, so without this return the loop would
  // insert the replacement forever.
  if (searched.empty()) return;
  for (std::size_t at = text.find(searched); at != Text::npos; at = text.find(searched, at))
    text.replace(at, searched.size(), replacement);
}

}  // namespace

void ReplaceAll(std::wstring& text, const std::wstring& searched, const std::wstring& replacement) {
  ReplaceEvery(text, searched, replacement);
}

void ReplaceAll(std::string& text, const std::string& searched, const std::string& replacement) {
  ReplaceEvery(text, searched, replacement);
}

namespace {

// Starting size in characters, terminator included: a text of 1023 characters fits at once, one of
// 1024 needs a second pass with 2048.
constexpr std::size_t kFirstFormatBuffer = 1024;

// This overload and the next let FormatWithDoubling pick the C function by character type; they
// differ in what they answer for a buffer that is too small.
int FormatInto(char* buffer, std::size_t size, const char* format, va_list arguments) {
  return std::vsnprintf(buffer, size, format, arguments);
}

int FormatInto(wchar_t* buffer, std::size_t size, const wchar_t* format, va_list arguments) {
  return std::vswprintf(buffer, size, format, arguments);
}

// vswprintf answers -1 for a buffer too small, vsnprintf the length it needed: both are retried
// with twice the buffer until the text and its terminator fit, however long the text is.
template <typename Char>
std::basic_string<Char> FormatWithDoubling(const Char* format, va_list arguments) {
  for (std::size_t size = kFirstFormatBuffer;; size *= 2) {
    std::vector<Char> buffer(size);
    // Formatting uses up a va_list, so each pass works on a fresh copy; reusing the caller's list
    // on a second pass would be undefined behaviour.
    va_list copy;
    va_copy(copy, arguments);
    const int written = FormatInto(buffer.data(), size, format, copy);
    va_end(copy);
    // The comparison is strict because vsnprintf's count leaves out the terminator: 1024 written
    // for size 1024 means the last character was cut. Passing the length keeps a NUL that came in
    // through a %c.
    if (written >= 0 && static_cast<std::size_t>(written) < size) return std::basic_string<Char>(buffer.data(), written);
  }
}

// Each character of delimiters separates on its own; it is not one multi-character separator.
// "a,,b" split at "," gives "a", "" and "b". An empty text gives one empty piece, so the result
// never has zero pieces.
template <typename Text>
std::vector<Text> SplitAt(const Text& text, const Text& delimiters) {
  std::vector<Text> pieces;
  std::size_t from = 0;
  for (std::size_t at = text.find_first_of(delimiters); at != Text::npos; at = text.find_first_of(delimiters, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  // The rest after the last delimiter is added even when empty: for "a," from is 2, equal to the
  // length, which substr accepts, and the pieces are "a" and "".
  pieces.push_back(text.substr(from));
  return pieces;
}

}  // namespace

std::string FormatText(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatWithDoubling(format, arguments);
  va_end(arguments);
  return text;
}

std::wstring FormatText(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::wstring text = FormatWithDoubling(format, arguments);
  va_end(arguments);
  return text;
}

std::vector<std::string> SplitText(const std::string& text, const std::string& delimiters) {
  return SplitAt(text, delimiters);
}

std::vector<std::wstring> SplitText(const std::wstring& text, const std::wstring& delimiters) {
  return SplitAt(text, delimiters);
}

CoordinateSystemsManager::CoordinateSystemsManager() {
  SpacialReferencing::PelmorBase::SetDataPath((CS::GetHostGeoDataFolder() + L"/").c_str());
}

CoordinateSystemsManager::~CoordinateSystemsManager() {
  // The cache is emptied first: a file a record below still uses is only dropped from the list,
  // never unmapped, so releasing the records afterwards is safe.
  SpacialReferencing::PelmorFactory::ClearMapFileList();
  favorites_.clear();
  for (CoordinateSystem& slot : slots_) slot = CoordinateSystem();
  current_ = CoordinateSystem();
}

CoordinateSystem& CoordinateSystemsManager::GetSlot(unsigned index) {
  // Callers pass layer indices 0-9: any other index is the caller's mistake, told by the integer 0.
  if (index >= kSlotCount) throw 0;
  return slots_[index];
}

int CoordinateSystemsManager::SetReturnScreen(int screen) {
  const int previous = returnScreen_;
  returnScreen_ = screen;
  return previous;
}

// The first flagged entry wins. With none, the result is kEndPosition, which fails Valid, so
// callers can pass it straight on without testing it.
CoordinateSystemsManager::Position CoordinateSystemsManager::FindSelectedFavorite() const {
  for (Position i = 0; i < favorites_.size(); ++i)
    if (favorites_[i].selected) return i;
  return kEndPosition;
}

// Judges by the script and ignores the Selected flag, so the entry found need not be the one in
// use.
CoordinateSystemsManager::Position CoordinateSystemsManager::FindNoTransformationFavorite() const {
  for (Position i = 0; i < favorites_.size(); ++i)
    if (CS::HasNoTransformationModel(favorites_[i].xmlScript)) return i;
  return kEndPosition;
}

bool CoordinateSystemsManager::HasNoTransformationFavorite() const {
  return FindNoTransformationFavorite() != kEndPosition;
}

// Valid is tested first so that the end position never reaches the index operator, which does no
// range check.
bool CoordinateSystemsManager::HasNoScript(Position position) const {
  return !Valid(position) || favorites_[position].xmlScript.empty();
}

CoordinateSystemsManager::Position CoordinateSystemsManager::FindFavorite(const FavoriteKey& key) const {
  for (Position i = 0; i < favorites_.size(); ++i)
    if (favorites_[i].Key() == key) return i;
  return kEndPosition;
}

CoordinateSystemsManager::Position CoordinateSystemsManager::FindFavorite(
    const std::wstring& systemId, const std::wstring& systemZone, const std::wstring& verticalId,
    const std::wstring& verticalZone) const {
  return FindFavorite(FavoriteKey{systemId, systemZone, verticalId, verticalZone});
}

// The result can be lower than index: if entries 2 and 5 share a key, asking for 5 gives 2.
CoordinateSystemsManager::Position CoordinateSystemsManager::FindFavoriteLike(std::size_t index) const {
  return index < favorites_.size() ? FindFavorite(favorites_[index].Key()) : kEndPosition;
}

// Overwrites target in both cases. With an invalid position it becomes the "UNKNOWN" system
// without a transformation, so a caller that gets 0 must not expect the former system to be still
// there.
int CoordinateSystemsManager::ApplyTo(CoordinateSystem& target, Position position) {
  if (!Valid(position)) {
    target.Assign(CS::TransformationHandle(), CS::kUnknownSystemType, L"UNKNOWN", CS::NullSystemId, 1);
    return 0;
  }
  const CoordinateSystemFavorite& favorite = favorites_[position];
  // A script the factory rejects still makes the record (without transformation): 1 all the same.
  CreateTransformation(favorite.xmlScript, ParseCoordinateSystemType(favorite.typeText), favorite.compoundName,
                       CS::NullSystemId, target);
  return 1;
}

int CoordinateSystemsManager::ApplyFavorite(Position position) { return ApplyTo(current_, position); }

// With nothing selected the end position goes through to ApplyTo, so the current system becomes
// "UNKNOWN" and the result is 0.
int CoordinateSystemsManager::ApplySelectedFavorite() { return ApplyFavorite(FindSelectedFavorite()); }

int CoordinateSystemsManager::ApplyFavoriteToSlot(unsigned slot, Position position) {
  // std::array's index operator does not check its range, so slot 10 and above are turned away
  // here; unlike GetSlot this answers 0 instead of throwing.
  if (slot >= kSlotCount) return 0;
  return ApplyTo(slots_[slot], position);
}

int CoordinateSystemsManager::ApplySelectedFavoriteToSlot(unsigned slot) {
  if (slot >= kSlotCount) return 0;
  return ApplyFavoriteToSlot(slot, FindSelectedFavorite());
}

void CoordinateSystemsManager::SaveAfterChange() {
  // The save's own result is the only report of a failure: the in-memory list stays the truth.
  SaveFavorites();
}

int CoordinateSystemsManager::SelectFavorite(Position position) {
  if (!Valid(position)) return 0;
  // Looked up before the new flag is set; afterwards the search could return the new entry and
  // leave the old one flagged too.
  const Position previous = FindSelectedFavorite();
  favorites_[position].selected = true;
  // Selecting the entry that is already selected must not clear it, hence the comparison with
  // position.
  if (previous != kEndPosition && previous != position) favorites_[previous].selected = false;
  SaveAfterChange();
  return 1;
}

int CoordinateSystemsManager::SelectFavoriteByKey(const std::wstring& systemId,
                                                  const std::wstring& systemZone,
                                                  const std::wstring& verticalId,
                                                  const std::wstring& verticalZone) {
  // An unknown key gives the end position, which SelectFavorite refuses with 0, leaving both list
  // and database as they were.
  return SelectFavorite(FindFavorite(systemId, systemZone, verticalId, verticalZone));
}

// Goes through the key, so among entries with equal keys the first is selected, even if index
// names a later one. The references passed on point into the list; they stay valid because
// selecting changes flags only and never resizes it.
int CoordinateSystemsManager::SelectFavoriteByIndex(std::size_t index) {
  if (index >= favorites_.size()) return 0;
  const CoordinateSystemFavorite& like = favorites_[index];
  return SelectFavoriteByKey(like.systemId, like.systemZone, like.verticalId, like.verticalZone);
}

// Acts only when the selected favourite's script has no transformation model. With no selection,
// or one that has a model, nothing changes and nothing is saved.
void CoordinateSystemsManager::SelectWgs84IfNoTransformation() {
  const Position selected = FindSelectedFavorite();
  if (selected == kEndPosition || !CS::HasNoTransformationModel(favorites_[selected].xmlScript)) return;
  if (SelectFavoriteByKey(kWgs84SystemId, L"", L"", L"") == 0) SelectFavoriteByIndex(0);
}

int CoordinateSystemsManager::RemoveFavorite(const std::wstring& systemId, const std::wstring& systemZone,
                                             const std::wstring& verticalId,
                                             const std::wstring& verticalZone) {
  const Position position = FindFavorite(systemId, systemZone, verticalId, verticalZone);
  // Refusing the selected entry keeps a removal from leaving the list without a selection; 0
  // therefore means either not found or still in use.
  if (position == kEndPosition || favorites_[position].selected) return 0;
  // Later entries move down by one, so positions obtained earlier are stale: after removing 3, the
  // former 4 is at 3.
  favorites_.erase(favorites_.begin() + static_cast<std::ptrdiff_t>(position));
  SaveAfterChange();
  return 1;
}

// The four key texts decide between overwriting the matching entry and appending a new one; the
// key itself is never changed. An exception answers 0 and skips the save.
int CoordinateSystemsManager::AddOrUpdateFavorite(
    const std::wstring& systemId, const std::wstring& systemZone, const std::wstring& verticalId,
    const std::wstring& verticalZone, const std::wstring& compoundName, const std::wstring& typeText,
    const std::wstring& script, bool select) {
  try {
    const Position position = FindFavorite(systemId, systemZone, verticalId, verticalZone);
    if (position != kEndPosition) {
      CoordinateSystemFavorite& favorite = favorites_[position];
      favorite.compoundName = compoundName;
      favorite.typeText = typeText;
      favorite.xmlScript = script;
      if (select) {
        // The previous selection may be this same entry. Its flag is cleared first and then set
        // from select below, so that order must stay.
        const Position previous = FindSelectedFavorite();
        if (previous != kEndPosition) favorites_[previous].selected = false;
      }
      favorite.selected = select;
    } else {
      CoordinateSystemFavorite favorite;
      favorite.systemId = systemId;
      favorite.systemZone = systemZone;
      favorite.verticalId = verticalId;
      favorite.verticalZone = verticalZone;
      favorite.compoundName = compoundName;
      favorite.typeText = typeText;
      favorite.xmlScript = script;
      favorite.selected = select;
      // Room is made before the old selection is cleared: if memory runs out here, the list and
      // its flags are still unchanged, and the push_back below needs no reallocation.
      favorites_.reserve(favorites_.size() + 1);
      if (select) {
        const Position previous = FindSelectedFavorite();
        if (previous != kEndPosition) favorites_[previous].selected = false;
      }
      favorites_.push_back(std::move(favorite));
    }
  } catch (...) {
    return 0;
  }
  SaveAfterChange();
  return 1;
}

// Answers 0 without adding when a favourite without transformation already exists, whatever its
// id, so 0 is not necessarily an error.
int CoordinateSystemsManager::AddUnknownCS(bool select) {
  if (HasNoTransformationFavorite()) return 0;
  const std::wstring systemId = L"CSL_NONE_" + NewGuidText();
  std::wstring script = kUnknownSystemScript;
  // The quotes are part of the searched text on purpose. The new id begins with CSL_NONE, so a
  // search without quotes would find it again inside each replacement and never end.
  ReplaceAll(script, L"\"CSL_NONE\"", L"\"" + systemId + L"\"");
  return AddOrUpdateFavorite(systemId, L"", L"", L"", L"Unknown", L"LOCAL", script, select);
}

int CoordinateSystemsManager::LoadFavorites() {
  try {
    {
      // This block ends the read connection before the saves below open their own on the same
      // file.
      Database database(GetFavoritesPath());
      Query query(database);
      if (!query.Connected()) return 0;
      // A file without the table (a first start without a seed) gets it, so that saves can work.
      if (!query.execute(CoordinateSystemFavorite::kCreateTable)) return 0;
      // Naming the columns fixes their order, so that ReadRow with first = 0 puts each one in its
      // field regardless of the order in the file's table.
      if (query.get_result(std::wstring(L"select ") + CoordinateSystemFavorite::kColumns +
                           L" from CoordinateSystemsFavorites") != nullptr) {
        while (query.NextRow()) favorites_.emplace_back(nullptr, query, 0);
      }
      query.ReleaseResult();
    }
    // Leaves before any save, so an empty list is not written back over the table.
    if (favorites_.empty()) return 0;
    // The fallback runs only when no loaded row carries the flag: WGS 84 by key first, then
    // whichever entry is at index 0.
    if (FindSelectedFavorite() == kEndPosition && SelectFavoriteByKey(kWgs84SystemId, L"", L"", L"") == 0)
      SelectFavoriteByIndex(0);
    SaveAfterChange();
  } catch (...) {
    return 0;
  }
  return 1;
}

int CoordinateSystemsManager::SaveFavorites() {
  try {
    Database database(GetFavoritesPath());
    Query query(database);
    if (!query.Connected()) return 0;
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so a database busy with another writer
    // fails here, before any row is deleted.
    if (!query.execute(CoordinateSystemFavorite::kCreateTable) || !query.execute(L"BEGIN IMMEDIATE")) return 0;
    bool ok = query.execute(L"delete from CoordinateSystemsFavorites");
    // Stops at the first insert that fails; InsertInto answers 0 for that, otherwise the new row
    // id.
    for (std::size_t i = 0; ok && i < favorites_.size(); ++i) ok = favorites_[i].InsertInto(query) != 0;
    ok = ok && query.execute(L"COMMIT");
    if (!ok) {
      // Also reached when COMMIT itself fails, since SQLite can then leave the transaction open.
      // Undoing it brings back the rows deleted above.
      query.execute(L"ROLLBACK");
      return 0;
    }
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}

std::wstring CoordinateSystemsManager::SeededPath(const wchar_t* fileName) {
  const std::wstring path = CS::GetHostGeoDataFolder() + L"/" + fileName;
  // A file that cannot be opened for reading is no use to its opener: the seed takes its place.
  if (!Util::FileExists(path.c_str())) {
    const std::wstring seed = Util::GetProgramDirectory() + L"/" + fileName;
    // The path is handed out whether or not the copy worked: its opener deals with a missing file.
    if (Util::FileExists(seed.c_str())) Util::CopyFileTo(seed, path, true);
  }
  return path;
}

std::wstring CoordinateSystemsManager::GetDatabasePath() {
  // Runs on every request for the catalogue path, so grid files missing from GeoData are filled in
  // again each time.
  SeedGridFiles();
  return SeededPath(L"CoordinateSystemDB.db3");
}

void CoordinateSystemsManager::SeedGridFiles() {
  // The catalogue's grid shifts and geoid name files that the transformations read from GeoData:
  // without them a fresh device would list those entries and then fail every conversion.
  std::error_code error;
  // With the error_code overload an unreadable program folder sets error instead of throwing, and
  // the loop then does not run. Subfolders are not entered.
  std::filesystem::directory_iterator entries(Util::WideToUtf8(Util::GetProgramDirectory()), error);
  for (const std::filesystem::directory_iterator end; !error && entries != end; entries.increment(error)) {
    // A failed type query skips just this entry: continue leads to increment, which resets error
    // on success before the loop condition looks at it.
    if (!entries->is_regular_file(error) || !IsGridFileName(entries->path().filename().string())) continue;
    // Called for its copying alone; the returned path is not needed.
    SeededPath(Util::Utf8ToWide(entries->path().filename().string()).c_str());
  }
}

std::wstring CoordinateSystemsManager::GetFavoritesPath() { return SeededPath(L"Favorites.db3"); }

bool CoordinateSystemsManager::CreateTransformation(const std::wstring& script, int type, const std::wstring& name,
                                                    const GUID& id, CoordinateSystem& target) {
  SpacialReferencing::PelmorBase* made = SpacialReferencing::PelmorFactory::create(script.c_str());
  // The flag comes from the script, not from made: a rejected script that names a model leaves a
  // record with no transformation and flag 0. Check the return value to tell whether there is one.
  target.Assign(CS::TransformationHandle(made, true), type, name, id, CS::HasNoTransformationModel(script) ? 1 : 0);
  return made != nullptr;
}

std::wstring CoordinateSystemsManager::NewGuidText() {
  // One generator per thread, because a shared one must not be used from two threads at once and
  // setting one up for each call would be wasteful.
  static thread_local boost::uuids::random_generator generate;
  std::wstring text = Util::Utf8ToWide(Util::UuidToString(generate()));
  ReplaceAll(text, L"-", L"_");
  return text;
}

int CoordinateSystemsManager::FetchTransformList(TransformEntryList& list, const std::wstring& sourceSystem,
                                                 const std::wstring& sourceZone,
                                                 const std::wstring& sourceVerticalSystem,
                                                 const std::wstring& sourceVerticalZone,
                                                 const std::wstring& sourceGeoid, const std::wstring& targetSystem,
                                                 const std::wstring& targetZone,
                                                 const std::wstring& targetVerticalSystem,
                                                 const std::wstring& targetVerticalZone,
                                                 const std::wstring& targetGeoid, const std::wstring& language) {
  // All eleven fields are wide strings, so a swapped pair would still compile; the order must
  // follow the declaration of TransformListRequest.
  return FetchTransformList(list, {sourceSystem, sourceZone, sourceVerticalSystem, sourceVerticalZone, sourceGeoid,
                                   targetSystem, targetZone, targetVerticalSystem, targetVerticalZone, targetGeoid,
                                   language});
}

int CoordinateSystemsManager::FetchTransformList(TransformEntryList& list, const TransformListRequest& request) {
  // Emptied before the request, so entries from an earlier call cannot pass for the new answer.
  list.clear();
  // The catalogue is not seeded here: the tool opens whatever the GeoData folder holds.
  CS::TransformListExchange exchange(CS::GetHostGeoDataFolder() + L"/CoordinateSystemDB.db3", request);
  exchange.SetFolder(RequestFolder(requestFolder_));
  return exchange.Run(Util::GetProgramDirectory() + L"/Pelmor", list) ? 1 : 0;
}

std::wstring CoordinateSystemsManager::FindGeoid(const std::wstring& verticalSystem,
                                                 const std::wstring& verticalZone) const {
  // An empty system would list every geoid of the catalogue.
  if (verticalSystem.empty()) return std::wstring();
  const std::wstring catalogue = CS::GetHostGeoDataFolder() + L"/CoordinateSystemDB.db3";
  SpacialReferencing::PelmorFactory factory(catalogue.c_str());
  // The text belongs to the library, so the unique_ptr hands it back through freeString on every
  // way out, including the early returns. The converted arguments are temporaries that live until
  // the call has finished.
  const std::unique_ptr<char, decltype(&SpacialReferencing::PelmorFactory::freeString)> answer(
      factory.fetchGeoidsUtf8(Util::WideToUtf8(verticalSystem).c_str(), Util::WideToUtf8(verticalZone).c_str(),
                              "en-US"),
      &SpacialReferencing::PelmorFactory::freeString);
  if (!answer) return std::wstring();
  namespace pt = boost::property_tree;
  pt::ptree document;
  try {
    std::istringstream in(answer.get());
    pt::read_xml(in, document);
  } catch (const pt::ptree_error&) {
    return std::wstring();
  }
  std::string first;
  // get_child hands back the default it is given when the list is missing: a temporary one
  // would be gone before the loop reads it, so the empty list outlives the loop.
  const pt::ptree noList;
  // Takes the first entry marked Preferable "1", else the first with an id. With A "0", B "1" and
  // C "0" the result is B; with no "1" at all it is A. Entries without an id are passed over even
  // when marked.
  for (const auto& [name, geoid] : document.get_child("GEOID_LIST", noList)) {
    if (name != "Transformations") continue;
    const std::string id = geoid.get<std::string>("TransformationID", "");
    if (id.empty()) continue;
    if (geoid.get<std::string>("Preferable", "0") == "1") return Util::Utf8ToWide(id);
    if (first.empty()) first = id;
  }
  // Still empty when no entry had an id, which gives the same empty answer as a catalogue without
  // a geoid.
  return Util::Utf8ToWide(first);
}
