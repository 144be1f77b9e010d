#pragma once
// Map coordinate records to WGS-84 earth-centred X, Y, Z. One transformer is built per coordinate
// system met and kept for the run, so converting many points of one system builds it once.
#include <array>
#include <cstddef>
#include <map>

#include "MapAccess/CoordObject.h"
#include "Coordinates/Systems/EcefConverter.h"

class ECEFTransformer {
 public:
  ECEFTransformer() = default;
  virtual ~ECEFTransformer() = default;
  ECEFTransformer(const ECEFTransformer&) = delete;
  ECEFTransformer& operator=(const ECEFTransformer&) = delete;

  // False when the record's system cannot convert it, and for an all-zero system id met first.
  bool ToEcef(const _MapAnticorruptionLayer_::CoordObject& point, double& x, double& y, double& z);

  std::size_t TransformerCount() const { return cache_.size(); }

 private:
  using Key = std::array<unsigned char, 16>;  // the system uuid's bytes, ordered as memcmp orders them
  std::map<Key, CS::EcefConverter> cache_;
  Key currentId_{};
  const CS::EcefConverter* current_ = nullptr;
};
