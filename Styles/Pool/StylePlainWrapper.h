/*
 * Holds one style: its tree of property groups, its id and based-on id, and a link to the pool.
 * The reader fills the tree through Storage, and StylePool::AddStyle sets the owner when it takes
 * the style in.
 */
#pragma once
// The one style class: the root group with its id, based-on id and owner.

#include <string>

#include "Styles.h"

namespace Styles {
class StylePool;
}

namespace StylesGen {

class StylePlainWrapper : public IStyle {
 public:
  StylePlainWrapper() : root_(L"IStyle") {}
  ~StylePlainWrapper() override = default;

  const wchar_t* GetId() const override { return id_.c_str(); }
  const wchar_t* GetBasedOn() const override { return basedOn_.c_str(); }
  const StyleGroup& GetRoot() const override { return root_; }

  StyleGroup& Storage() { return root_; }
  void SetId(const std::wstring& id) { id_ = id; }
  void SetBasedOn(const std::wstring& id) { basedOn_ = id; }
  void SetOwner(Styles::StylePool* owner) { owner_ = owner; }
  Styles::StylePool* GetOwner() const { return owner_; }

 private:
  StyleGroup root_;
  std::wstring id_, basedOn_;
  // Not owned, and null until the pool accepts the style.
  Styles::StylePool* owner_ = nullptr;
};

}  // namespace StylesGen
