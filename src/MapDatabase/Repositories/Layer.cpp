#include "MapDatabase/Repositories/Layer.h"

#include <sstream>

namespace MapDomainModel {
namespace MapStructure {

Layer::Layer() {
  SetLayerType(1);
  SetState(1);
  Style.SetFlags(65535);
  Style.SetColor(static_cast<std::int32_t>(0xFF0000FFu));
  Style.SetFont("FNT_16");
  SetLineStyle("", 1);
}

void Layer::SetStyleID(const boost::uuids::uuid& value) {
  object_type::SetStyleID(value);
  Style.SetID(value);
}

void Layer::ClearStyleID() { SetStyleID(boost::uuids::uuid{}); }

bool Layer::IsVisible() const { return (GetState() & 1) != 0; }

void Layer::SetVisible(bool visible) { SetState(visible ? (GetState() | 1) : 0); }

std::uint32_t Layer::GetStyleColor() const { return static_cast<std::uint32_t>(Style.GetColor() & 0xFFFFFF); }

// The colour goes in zero-extended: an opaque colour is stored as a positive number, while a new
// layer's default and the SQL store hold theirs as a signed 32-bit one. Every reader keeps the low
// 32 bits (the SQL store) or the low 24 (the layer), so both read as the same colour.
void Layer::SetStyleColor(const std::uint32_t& color) { Style.SetColor(static_cast<std::int64_t>(color)); }

void Layer::SetStyleFlag(std::int64_t bit, bool set) {
  const std::int64_t flags = Style.GetFlags();
  Style.SetFlags(set ? (flags | bit) : (flags & ~bit));
}

void Layer::GetLineStyle(std::string& pattern, int& width) const {
  const std::string& line = Style.GetLine();
  const std::string::size_type split = line.find(';');
  if (split == std::string::npos) return;
  pattern = line.substr(0, split);
  std::istringstream number(line.substr(split + 1));
  number >> width;
}

void Layer::SetLineStyle(const std::string& pattern, const int& width) {
  std::ostringstream line;
  line << pattern << ';' << width;
  Style.SetLine(line.str());
}

}  // namespace MapStructure
}  // namespace MapDomainModel
