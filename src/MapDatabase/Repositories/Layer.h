#pragma once
// A layer of the map with its drawing style embedded. A new layer is visible, of kind 1, and
// carries the default style; its StyleID and its style's ID always name the same style.

#include "MapTableMapping/DbMap2/Layers.h"
#include "MapTableMapping/DbMap2/Styles.h"

#include <cstdint>
#include <string>

namespace MapDomainModel {
namespace MapStructure {

class Layer : public DbMap2::Layers::object_type {
 public:
  Layer();
  ~Layer() override = default;

  void SetStyleID(const boost::uuids::uuid& value) override;
  // Clears to the nil identifier, never to NULL.
  void ClearStyleID() override;

  bool IsVisible() const;
  // Showing keeps the other state bits; hiding clears them all.
  void SetVisible(bool visible);

  const std::string& GetStyleName() const { return Style.GetName(); }
  void SetStyleName(const std::string& name) { Style.SetName(name); }
  const std::string& GetStyleFont() const { return Style.GetFont(); }
  void SetStyleFont(const std::string& font) { Style.SetFont(font); }
  // The colour's low 24 bits.
  std::uint32_t GetStyleColor() const;
  void SetStyleColor(const std::uint32_t& color);
  bool IsStyleFlag0Set() const { return (Style.GetFlags() & 1) != 0; }
  bool IsStyleFlag1Set() const { return (Style.GetFlags() & 2) != 0; }
  void SetStyleFlag0(bool set) { SetStyleFlag(1, set); }
  void SetStyleFlag1(bool set) { SetStyleFlag(2, set); }
  // "<pattern>;<width>"; without a ";" the outputs stay as they are.
  void GetLineStyle(std::string& pattern, int& width) const;
  void SetLineStyle(const std::string& pattern, const int& width);

  DbMap2::Styles::object_type Style;

 private:
  void SetStyleFlag(std::int64_t bit, bool set);
};

}  // namespace MapStructure
}  // namespace MapDomainModel
