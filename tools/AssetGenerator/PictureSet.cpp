/*
 * Turns the asset tables into a flat list of picture jobs, then draws and writes that list with a
 * group of worker threads. Planning resolves each catalogue entry to a spec, copies ranges of
 * those jobs for each language and appends the kit's pictures. The resulting vector is read-only
 * while workers run; they share an atomic job index and one mutex-guarded failure slot. Each
 * worker draws a job, encodes it as PNG and passes the bytes to the replacing file writer.
 */
#include "PictureSet.h"

#include <unistd.h>

#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include "GuiKit/Images/ImageCodec.h"
#include "ImageCatalogueTable.h"
#include "Palette.h"
#include "SafePath.h"
#include "TsvTable.h"

namespace AssetGen {

AssetTables AssetTables::InFolder(const std::string& assets) {
  return {assets + "/images/catalogue.tsv", assets + "/images/drawing.tsv", assets + "/images/localized.tsv",
          assets + "/images/kit-standard.tsv", assets + "/theme/palette.tsv"};
}

namespace {

// "Maps/Cross.png" gives "Cross": the folder goes, then the last four characters. The extension
// itself is not checked here, and a name of four characters or fewer is returned whole.
std::string StemOf(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  return name.size() > 4 ? name.substr(0, name.size() - 4) : name;
}

// originals must hold one job per catalogue entry in the same order, because an id is used as
// index id - 1 into both.
void PlanLocalized(const AssetTables& tables, const std::vector<CatalogueEntry>& catalogue,
                   const std::vector<PictureJob>& originals, std::vector<PictureJob>& jobs) {
  for (const TsvRow& row : ReadTsv(tables.localized, 3)) {
    const std::string& language = row.fields[0];
    if (!IsSafeName(language)) ThrowRowError(tables.localized, row.line, "'" + language + "' is not a folder name");
    int first = 0, last = 0;
    try {
      // std::stoi throws for text without a number and for one too large for int; both become a
      // row error.
      first = std::stoi(row.fields[1]);
      last = std::stoi(row.fields[2]);
    } catch (const std::exception&) {
      ThrowRowError(tables.localized, row.line, "ids are not numbers");
    }
    // Ids count from 1 and both ends are included, so 3 to 5 copies indexes 2, 3 and 4. This check
    // keeps the indexing below in bounds.
    if (first < 1 || last < first || last > static_cast<int>(catalogue.size()))
      ThrowRowError(tables.localized, row.line, "ids outside the catalogue");
    for (int id = first; id <= last; ++id) {
      PictureJob job = originals[static_cast<std::size_t>(id - 1)];
      // Only the target path changes. job.name stays that of the original, so a piece keeps its
      // corners and a spinner frame its number.
      job.relative = kLocalizationFolder + language + "/" + catalogue[static_cast<std::size_t>(id - 1)].RelativePath();
      // A page carries the language under its text, so a switch shows at a glance.
      if (job.spec.kind == PictureKind::Text) job.spec.glyph += " (" + language + ")";
      jobs.push_back(std::move(job));
    }
  }
}

}  // namespace

std::vector<PictureJob> PlanPictures(const AssetTables& tables) {
  const Palette palette = Palette::Read(tables.palette);
  const auto catalogue = ReadCatalogue(tables.catalogue);
  const DrawingRules rules = DrawingRules::Read(tables.drawing);
  std::vector<PictureJob> jobs;
  for (const CatalogueEntry& e : catalogue) {
    const std::string name = StemOf(e.file);
    jobs.push_back({kImagesFolder + e.RelativePath(), name, rules.Resolve(e.Key(), name, palette)});
  }
  // Taken while jobs holds just the catalogue's pictures, so positions still match ids;
  // PlanLocalized reads this copy while it appends to jobs.
  const std::vector<PictureJob> originals = jobs;
  PlanLocalized(tables, catalogue, originals, jobs);
  for (const TsvRow& row : ReadTsv(tables.kit, 1 + kSpecFields)) {
    const std::string& file = row.fields[0];
    // The length test comes before compare, since size() - 4 would wrap round for a shorter name.
    // It also refuses a bare ".png", which has no stem.
    if (!IsSafeName(file) || file.size() <= 4 || file.compare(file.size() - 4, 4, ".png") != 0)
      ThrowRowError(tables.kit, row.line, "'" + file + "' is not a plain .png file name");
    const std::string name = StemOf(file);
    // A kit row holds its whole spec, so every spec field is given the same line number.
    jobs.push_back({kKitFolder + file, name,
                    MakeSpec({row.fields.begin() + 1, row.fields.end()}, std::vector<int>(kSpecFields, row.line),
                             palette, name, tables.kit)});
  }
  // Checking the finished list here stops a bad path before the first picture is drawn, not midway
  // through writing.
  for (const PictureJob& job : jobs) {
    if (!IsSafeRelativePath(job.relative)) throw TableError("'" + job.relative + "' would leave the program folder");
  }
  return jobs;
}

// A failure to create the folder is not reported at once; it shows up when the temporary file
// cannot be opened.
void WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  // Process id and thread hash keep concurrent writers of one path apart. Staying in the target's
  // folder lets the rename work within one file system.
  const std::string temporary = path + ".tmp" + std::to_string(::getpid()) + "-" +
                                std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error, such as a full disk, is seen by the test
    // below.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      throw std::runtime_error(path + ": cannot be written");
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw std::runtime_error(path + ": cannot be put in place");
  }
}

void WritePictures(const std::vector<PictureJob>& jobs, const std::string& programDir, const FontFiles& files,
                   const IconFontMap& iconNames, unsigned threads) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  // Exceptions are caught inside the worker because one escaping a thread's function would end the
  // process. The first is kept and later ones are dropped.
  auto work = [&] {
    std::unique_ptr<FontFace> icons, text, bold;
    try {
      icons = std::make_unique<FontFace>(files.icons);
      text = std::make_unique<FontFace>(files.text);
      bold = std::make_unique<FontFace>(files.bold);
    } catch (...) {
      std::lock_guard<std::mutex> lock(failureMutex);
      if (!failure) failure = std::current_exception();
      return;
    }
    const PictureFonts fonts{*icons, iconNames, *text, *bold};
    // The atomic increment gives each index to one worker, so no picture is drawn twice; jobs
    // finish in no fixed order.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      {
        // After a failure elsewhere, a worker finishes its current picture and takes no more.
        // Pictures already written stay in place.
        std::lock_guard<std::mutex> lock(failureMutex);
        if (failure) return;
      }
      try {
        const PictureJob& job = jobs[i];
        const std::string path = PathInside(programDir, job.relative, "picture");
        const Canvas canvas = DrawPicture(job.spec, job.name, fonts);
        ImageCodec::RgbaPixels pixels{canvas.Width(), canvas.Height(), canvas.Rgba(), true};
        std::vector<uint8_t> png;
        if (!ImageCodec::EncodePng(pixels, true, png)) throw std::runtime_error(path + ": PNG encoding failed");
        WriteFileReplacing(path, png);
      } catch (...) {
        std::lock_guard<std::mutex> lock(failureMutex);
        if (!failure) failure = std::current_exception();
        return;
      }
    }
  };
  std::vector<std::thread> pool;
  // Counting starts at 1 because the calling thread works too: 4 starts three extra threads, 0 or
  // 1 none.
  for (unsigned t = 1; t < std::max(threads, 1u); ++t) pool.emplace_back(work);
  work();
  for (auto& thread : pool) thread.join();
  // Read without the lock, which is fine only after every worker has been joined.
  if (failure) std::rethrow_exception(failure);
}

}  // namespace AssetGen
