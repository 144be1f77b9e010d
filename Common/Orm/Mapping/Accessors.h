#pragma once
// The accessor kinds by which a column reaches its value in a row object (see FieldType.h):
// pointers to the row interface's getter and setter member functions, or converter objects for
// converted-text columns. Using an accessor as another kind raises boost::bad_get.

#include "Orm/Core/TDateTime.h"

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/variant.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace uorm {
namespace interface_mapper {

typedef std::vector<unsigned char> Bytes;

// Converters of a converted-text column.
template <class I>
class ITextRenderer {
 public:
  virtual ~ITextRenderer() = default;
  virtual std::string Render(const I& row) const = 0;
};

template <class I>
class INullableTextRenderer : public ITextRenderer<I> {
 public:
  virtual bool IsNull(const I& row) const = 0;
};

template <class I>
class ITextStore {
 public:
  virtual ~ITextStore() = default;
  virtual void Store(I& row, const std::string& text) const = 0;
};

template <class I>
class INullableTextStore : public ITextStore<I> {};

template <class I>
struct AccessorKinds {
  typedef std::int64_t (I::*Int64Getter)() const;
  typedef double (I::*DoubleGetter)() const;
  typedef const std::string& (I::*TextGetter)() const;
  typedef TDateTime (I::*DateTimeGetter)() const;
  typedef boost::shared_ptr<ITextRenderer<I>> TextRenderer;
  typedef const boost::uuids::uuid& (I::*UuidGetter)() const;
  typedef boost::shared_ptr<std::int64_t> (I::*NullableInt64Getter)() const;
  typedef boost::shared_ptr<double> (I::*NullableDoubleGetter)() const;
  typedef boost::shared_ptr<std::string> (I::*NullableTextGetter)() const;
  typedef boost::shared_ptr<TDateTime> (I::*NullableDateTimeGetter)() const;
  typedef boost::shared_ptr<INullableTextRenderer<I>> NullableTextRenderer;
  typedef boost::shared_ptr<boost::uuids::uuid> (I::*NullableUuidGetter)() const;
  typedef const Bytes& (I::*BlobGetter)() const;
  typedef boost::shared_ptr<Bytes> (I::*NullableBlobGetter)() const;

  typedef void (I::*Int64Setter)(std::int64_t);
  typedef void (I::*Int32Setter)(std::int32_t);
  typedef void (I::*DateTimeSetter)(const TDateTime&);
  typedef void (I::*TextSetter)(const std::string&);
  typedef void (I::*DoubleSetter)(double);
  typedef void (I::*UuidSetter)(const boost::uuids::uuid&);
  typedef boost::shared_ptr<ITextStore<I>> TextStore;
  typedef boost::shared_ptr<INullableTextStore<I>> NullableTextStore;
  typedef void (I::*BlobSetter)(const Bytes&);
};

template <class I>
using GetterAccessor = boost::variant<
    typename AccessorKinds<I>::Int64Getter, typename AccessorKinds<I>::DoubleGetter,
    typename AccessorKinds<I>::TextGetter, typename AccessorKinds<I>::DateTimeGetter,
    typename AccessorKinds<I>::TextRenderer, typename AccessorKinds<I>::UuidGetter,
    typename AccessorKinds<I>::NullableInt64Getter, typename AccessorKinds<I>::NullableDoubleGetter,
    typename AccessorKinds<I>::NullableTextGetter, typename AccessorKinds<I>::NullableDateTimeGetter,
    typename AccessorKinds<I>::NullableTextRenderer, typename AccessorKinds<I>::NullableUuidGetter,
    typename AccessorKinds<I>::BlobGetter, typename AccessorKinds<I>::NullableBlobGetter>;

template <class I>
using SetterAccessor =
    boost::variant<typename AccessorKinds<I>::Int64Setter, typename AccessorKinds<I>::Int32Setter,
                   typename AccessorKinds<I>::DateTimeSetter, typename AccessorKinds<I>::TextSetter,
                   typename AccessorKinds<I>::DoubleSetter, typename AccessorKinds<I>::UuidSetter,
                   typename AccessorKinds<I>::TextStore, typename AccessorKinds<I>::NullableTextStore,
                   typename AccessorKinds<I>::BlobSetter>;

// The accessor of the given kind, or boost::bad_get.
template <class Kind, class Variant>
const Kind& AccessorAs(const Variant& accessor) {
  const Kind* kind = boost::get<Kind>(&accessor);
  if (kind == nullptr) throw boost::bad_get();
  return *kind;
}

}  // namespace interface_mapper
}  // namespace uorm
