#pragma once
// Walks over a standard container without copying it:
//
//   Util::Enumerator<const std::map<K, V>> walk(container);
//   for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) use(walk.GetKey(), walk.Current());
//
// For a map, Current is the mapped value and GetKey the key; for a sequence, Current is the
// item. A new enumerator stands at the end until Reset. The container must outlive the
// enumerator and stay unchanged during the walk. Misuse throws std::runtime_error:
// "Enumerator not attached to a container" or, for Current at the end, "End of container".
//
// The family: the traits name the types; IEnumerator is the interface; CEnumerator keeps the
// state; CStlKeyValPairEnumerator and CStlItemSequenceEnumerator give the element for maps and
// sequences; Enumerator<C> joins the two halves over their shared interface.

#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Util {

namespace EnumeratorDetail {

template <class C, class = void>
struct IsMap : std::false_type {};
template <class C>
struct IsMap<C, std::void_t<typename C::mapped_type>> : std::true_type {};

template <class C, bool Map = IsMap<std::remove_const_t<C>>::value>
struct Element {
  using type = typename std::remove_const_t<C>::value_type;
};
template <class C>
struct Element<C, true> {
  using type = typename std::remove_const_t<C>::mapped_type;
};

}  // namespace EnumeratorDetail

template <class C>
struct CEnumerator_traits {
  using container_type = C;
  using position_type = decltype(std::declval<C&>().begin());
  // const when the container is read-only.
  using element_type =
      std::conditional_t<std::is_const<C>::value, const typename EnumeratorDetail::Element<C>::type,
                         typename EnumeratorDetail::Element<C>::type>;
  static constexpr bool is_map = EnumeratorDetail::IsMap<std::remove_const_t<C>>::value;
};

template <class T>
class IEnumerator {
 public:
  using element_type = typename T::element_type;
  using position_type = typename T::position_type;

  virtual ~IEnumerator() = default;
  virtual const element_type& GetElement() const = 0;
  virtual element_type& GetElement() = 0;
  virtual position_type GetPosition() const = 0;
};

template <class T>
class CEnumerator : public virtual IEnumerator<T> {
 public:
  using container_type = typename T::container_type;
  using element_type = typename T::element_type;
  using position_type = typename T::position_type;

  explicit CEnumerator(container_type* container) : container_(container) {
    if (container_ != nullptr) position_ = container_->end();
  }

  void Reset() { position_ = Attached().begin(); }
  bool IsEnd() const { return position_ == Attached().end(); }
  element_type& Current() {
    if (IsEnd()) throw std::runtime_error("End of container");
    return this->GetElement();
  }
  // Only while IsEnd is false.
  void MoveNext() {
    Attached();
    ++position_;
  }
  position_type GetPosition() const override { return position_; }

 private:
  container_type& Attached() const {
    if (container_ == nullptr) throw std::runtime_error("Enumerator not attached to a container");
    return *container_;
  }

  container_type* container_;
  position_type position_{};
};

template <class T>
class CStlKeyValPairEnumerator : public virtual IEnumerator<T> {
 public:
  using element_type = typename T::element_type;

  const element_type& GetElement() const override { return this->GetPosition()->second; }
  element_type& GetElement() override { return this->GetPosition()->second; }
  // Only while IsEnd is false.
  auto GetKey() const { return this->GetPosition()->first; }
};

template <class T>
class CStlItemSequenceEnumerator : public virtual IEnumerator<T> {
 public:
  using element_type = typename T::element_type;

  const element_type& GetElement() const override { return *this->GetPosition(); }
  element_type& GetElement() override { return *this->GetPosition(); }
};

template <class C>
class Enumerator : public std::conditional_t<CEnumerator_traits<C>::is_map,
                                             CStlKeyValPairEnumerator<CEnumerator_traits<C>>,
                                             CStlItemSequenceEnumerator<CEnumerator_traits<C>>>,
                   public CEnumerator<CEnumerator_traits<C>> {
 public:
  explicit Enumerator(C& container) : CEnumerator<CEnumerator_traits<C>>(&container) {}
};

}  // namespace Util
