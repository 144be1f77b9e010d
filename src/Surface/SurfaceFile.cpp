// The ".yq3d" form of a model: tagged little-endian records, each closed by a newline byte.
#include <cassert>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>

#include "Surface/SurfaceModel.h"

namespace {

class Writer {
 public:
  std::vector<unsigned char> bytes;
  void Tag(char c) { bytes.push_back(static_cast<unsigned char>(c)); }
  void End() { bytes.push_back('\n'); }
  template <typename T>
  void Put(T value) {
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));  // the program runs on little-endian hosts only
    bytes.insert(bytes.end(), raw, raw + sizeof(T));
  }
  template <typename T>
  void PutAll(const std::vector<T>& values) {
    for (T v : values) Put(v);
  }
};

// Reads the bytes of one file; every count is bounded by what is left before anything is
// allocated, so a count-inflated file is a format error and never a huge allocation.
class Reader {
 public:
  Reader(const unsigned char* data, size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return pos_ >= size_; }
  size_t Left() const { return size_ - pos_; }
  bool Byte(unsigned char& out) {
    if (AtEnd()) return false;
    out = data_[pos_++];
    return true;
  }
  bool Peek(unsigned char& out) const {
    if (AtEnd()) return false;
    out = data_[pos_];
    return true;
  }
  bool End() {
    unsigned char c = 0;
    return Byte(c) && c == '\n';
  }
  template <typename T>
  bool Get(T& out) {
    if (Left() < sizeof(T)) return false;
    std::memcpy(&out, data_ + pos_, sizeof(T));
    pos_ += sizeof(T);
    return true;
  }
  template <typename T>
  bool GetAll(std::vector<T>& out, size_t count) {
    if (count > Left() / sizeof(T)) return false;
    out.resize(count);
    for (auto& v : out)
      if (!Get(v)) return false;
    return true;
  }

 private:
  const unsigned char* data_;
  size_t size_;
  size_t pos_ = 0;
};

void WritePointList(Writer& w, const SurfacePolyline& pl, char tag) {
  w.Tag(tag);
  w.Put<int32_t>(pl.PointCount());
  w.PutAll(pl.coords);
  w.End();
}

bool ReadGroup(Reader& r, SurfaceMeshGroup& g, bool withNormals) {
  int32_t vc = 0, tc = 0;
  if (!r.Get(vc) || !r.Get(tc) || vc < 3 || tc < 1) return false;
  if (!r.GetAll(g.vertices, static_cast<size_t>(vc) * 3)) return false;
  if (!r.GetAll(g.indices, static_cast<size_t>(tc) * 3)) return false;
  for (uint16_t ix : g.indices)
    if (ix >= vc) return false;  // an index outside the group could not be drawn or measured
  if (withNormals && !r.GetAll(g.normals, static_cast<size_t>(vc) * 3)) return false;
  return r.End();
}

int ReadObject(Reader& r, unsigned char tag, SurfaceObject& o) {
  if (tag == 'p' || tag == 'P') {
    o.type = tag == 'p' ? SurfaceObjectType::Points : SurfaceObjectType::Polyline;
    unsigned char v = 0;
    int32_t n = 0;
    if (!r.End() || !r.Byte(v) || v != 'v' || !r.Get(n) || n < 1) return SurfaceFormatError;
    o.polylines.resize(1);
    if (!r.GetAll(o.polylines[0].coords, static_cast<size_t>(n) * 3) || !r.End()) return SurfaceFormatError;
    return SurfaceOk;
  }
  o.type = tag == 'w' ? SurfaceObjectType::Wire : tag == 's' ? SurfaceObjectType::Surface : SurfaceObjectType::Solid;
  int32_t pc = 0, gc = 0;
  if (!r.Get(pc) || !r.Get(gc) || pc < 0 || gc < 0 || !r.End()) return SurfaceFormatError;
  // Every polyline takes at least 5 bytes and every group at least 9, so larger counts are lies.
  if (static_cast<size_t>(pc) > r.Left() / 5 || static_cast<size_t>(gc) > r.Left() / 9) return SurfaceFormatError;
  o.polylines.reserve(static_cast<size_t>(pc));
  o.groups.reserve(static_cast<size_t>(gc));
  bool seenM = false, seenO = false, seenL = false;
  // The object's records run until its polylines and groups are all there, so its material,
  // volume and length stand before them. An object without polylines and groups takes the
  // material, volume and length that follow its header, and ends where a record that is none of
  // its own begins (the writer puts them, then the next object or the frame, right after it).
  const bool holdsShapes = pc > 0 || gc > 0;
  for (;;) {
    const bool complete = o.polylines.size() >= static_cast<size_t>(pc) && o.groups.size() >= static_cast<size_t>(gc);
    if (complete && holdsShapes) return SurfaceOk;
    unsigned char t = 0;
    if (!r.Peek(t)) return complete ? SurfaceOk : SurfaceFormatError;
    if (complete && t != 'm' && t != 'o' && t != 'l') return SurfaceOk;
    r.Byte(t);
    switch (t) {
      case 'e': {
        int32_t n = 0;
        if (o.polylines.size() >= static_cast<size_t>(pc) || !r.Get(n) || n < 2) return SurfaceFormatError;
        o.polylines.emplace_back();
        if (!r.GetAll(o.polylines.back().coords, static_cast<size_t>(n) * 3) || !r.End()) return SurfaceFormatError;
        break;
      }
      case 'f':
      case 'F':
        if (o.groups.size() >= static_cast<size_t>(gc)) return SurfaceFormatError;
        o.groups.emplace_back();
        if (!ReadGroup(r, o.groups.back(), t == 'F')) return SurfaceFormatError;
        break;
      case 'm':
        if (seenM) return SurfaceFormatError;
        seenM = o.hasMaterial = true;
        for (float& v : o.material.values)
          if (!r.Get(v)) return SurfaceFormatError;
        if (!r.End()) return SurfaceFormatError;
        break;
      case 'o':
      case 'l': {
        bool& seen = t == 'o' ? seenO : seenL;
        if (seen || !r.Get(t == 'o' ? o.volume : o.length) || !r.End()) return SurfaceFormatError;
        seen = true;
        break;
      }
      default:
        return SurfaceFormatError;
    }
  }
}

int ReadModel(Reader& r, SurfaceModel& m) {
  bool announced = false, georeferenced = false;
  size_t expected = 0;
  while (!r.AtEnd()) {
    unsigned char tag = 0;
    r.Byte(tag);
    switch (tag) {
      case 'S': {
        int32_t count = 0, flag = 0;
        if (announced || !r.Get(count) || !r.Get(flag) || (flag != 0 && flag != 1) || !r.End() || count <= 0)
          return SurfaceFormatError;
        // Each object takes at least two bytes.
        if (static_cast<size_t>(count) > r.Left() / 2) return SurfaceFormatError;
        announced = true;
        georeferenced = flag == 1;
        expected = static_cast<size_t>(count);
        m.objects.reserve(expected);
        break;
      }
      case 'g': {
        if (!georeferenced) return SurfaceFormatError;
        for (auto* axis : {&m.frame.origin, &m.frame.east, &m.frame.north, &m.frame.up})
          for (double& v : *axis)
            if (!r.Get(v)) return SurfaceFormatError;
        if (!r.End()) return SurfaceFormatError;
        m.frame.valid = true;
        break;
      }
      case 't': {
        int32_t d = 0;
        if (!r.Get(d) || !r.End() || d < 0) return SurfaceFormatError;
        m.defaultObject = d;
        break;
      }
      case 'p':
      case 'P':
      case 'w':
      case 's':
      case 'b': {
        if (!announced || m.objects.size() >= expected) return SurfaceFormatError;
        m.objects.emplace_back();
        const int rc = ReadObject(r, tag, m.objects.back());
        if (rc != SurfaceOk) return rc;
        break;
      }
      default:
        return SurfaceFormatError;
    }
  }
  if (m.objects.size() != expected) return SurfaceFormatError;
  if (!m.ComputeNormals()) return SurfaceNoMemory;
  m.UpdateBounds();
  return SurfaceOk;
}

}  // namespace

int SurfaceModel::LoadFromBytes(const unsigned char* data, size_t size) {
  Clear();
  int rc = SurfaceOk;
  try {
    Reader r(data, size);
    rc = ReadModel(r, *this);
  } catch (const std::bad_alloc&) {
    rc = SurfaceNoMemory;
  }
  if (rc != SurfaceOk) Clear();
  return rc;
}

int SurfaceModel::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Clear();
    return SurfaceCannotOpen;
  }
  std::vector<unsigned char> bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::bad_alloc&) {
    Clear();
    return SurfaceNoMemory;
  }
  return LoadFromBytes(bytes.data(), bytes.size());
}

std::vector<unsigned char> SurfaceModel::SaveObjectsToBytes(const int* indices, int n) const {
  // The list is the caller's to keep valid: every index names an object.
  for (int i = 0; i < n; ++i) assert(indices[i] >= 0 && indices[i] < Count());
  Writer w;
  w.Tag('S');
  w.Put<int32_t>(n);
  w.Put<int32_t>(frame.valid ? 1 : 0);
  w.End();
  if (defaultObject >= 0 && defaultObject < n) {
    for (int i = 0; i < n; ++i) {
      if (indices[i] == defaultObject) {
        w.Tag('t');
        w.Put<int32_t>(i);
        w.End();
        break;
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    const SurfaceObject& o = objects[static_cast<size_t>(indices[i])];
    switch (o.type) {
      case SurfaceObjectType::Points:
      case SurfaceObjectType::Polyline: {
        w.Tag(o.type == SurfaceObjectType::Points ? 'p' : 'P');
        w.End();
        static const SurfacePolyline empty;
        WritePointList(w, o.polylines.empty() ? empty : o.polylines[0], 'v');
        break;
      }
      case SurfaceObjectType::Wire:
        w.Tag('w');
        w.Put<int32_t>(static_cast<int32_t>(o.polylines.size()));
        w.Put<int32_t>(0);
        w.End();
        for (const auto& pl : o.polylines) WritePointList(w, pl, 'e');
        break;
      case SurfaceObjectType::Surface:
      case SurfaceObjectType::Solid:
        w.Tag(o.type == SurfaceObjectType::Surface ? 's' : 'b');
        w.Put<int32_t>(static_cast<int32_t>(o.polylines.size()));
        w.Put<int32_t>(static_cast<int32_t>(o.groups.size()));
        w.End();
        if (o.hasMaterial) {
          w.Tag('m');
          for (float v : o.material.values) w.Put(v);
          w.End();
        }
        if (o.volume > 0) { w.Tag('o'); w.Put(o.volume); w.End(); }
        if (o.length > 0) { w.Tag('l'); w.Put(o.length); w.End(); }
        for (const auto& pl : o.polylines) WritePointList(w, pl, 'e');
        for (const auto& g : o.groups) {
          w.Tag('f');
          w.Put<int32_t>(g.VertexCount());
          w.Put<int32_t>(g.TriangleCount());
          w.PutAll(g.vertices);
          w.PutAll(g.indices);
          w.End();
        }
        break;
    }
  }
  if (frame.valid) {
    w.Tag('g');
    for (const auto* axis : {&frame.origin, &frame.east, &frame.north, &frame.up})
      for (double v : *axis) w.Put(v);
    w.End();
  }
  return std::move(w.bytes);
}

int SurfaceModel::SaveObjects(const std::string& path, const int* indices, int n) const {
  // Written beside the target and moved over it only once every byte is on disk: a full card or
  // a failed write keeps the model saved before (the user's work, or the last backup) and is
  // reported, instead of leaving a cut file behind a success.
  const std::string partial = path + ".part";
  std::FILE* f = std::fopen(partial.c_str(), "wb");
  if (!f) return SurfaceCannotCreate;
  const auto bytes = SaveObjectsToBytes(indices, n);
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  written = std::fflush(f) == 0 && written;
  written = std::fclose(f) == 0 && written;
  if (!written || std::rename(partial.c_str(), path.c_str()) != 0) {
    std::remove(partial.c_str());
    return SurfaceCannotCreate;
  }
  return SurfaceOk;
}

int SurfaceModel::Save(const std::string& path) const {
  std::vector<int> all(objects.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  return SaveObjects(path, all.data(), Count());
}
