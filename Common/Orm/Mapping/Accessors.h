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

// The alternatives stand in a fixed order that a table declaration may rely on (`which()`); a text,
// nullable text, 64-bit integer setter and byte-vector setter each stand twice. Either of the two
// may hold the accessor (a pointer puts it into the later one) and every use accepts both, since
// it asks for the kind by its type.
template <class I>
using GetterAccessor = boost::variant<
    typename AccessorKinds<I>::Int64Getter,             // 0
    typename AccessorKinds<I>::DoubleGetter,            // 1
    typename AccessorKinds<I>::TextGetter,              // 2
    typename AccessorKinds<I>::TextGetter,              // 3
    typename AccessorKinds<I>::DateTimeGetter,          // 4
    typename AccessorKinds<I>::TextRenderer,            // 5
    typename AccessorKinds<I>::UuidGetter,              // 6
    typename AccessorKinds<I>::NullableInt64Getter,     // 7
    typename AccessorKinds<I>::NullableDoubleGetter,    // 8
    typename AccessorKinds<I>::NullableTextGetter,      // 9
    typename AccessorKinds<I>::NullableTextGetter,      // 10
    typename AccessorKinds<I>::NullableDateTimeGetter,  // 11
    typename AccessorKinds<I>::NullableTextRenderer,    // 12
    typename AccessorKinds<I>::NullableUuidGetter,      // 13
    typename AccessorKinds<I>::BlobGetter,              // 14
    typename AccessorKinds<I>::NullableBlobGetter>;     // 15

template <class I>
using SetterAccessor = boost::variant<
    typename AccessorKinds<I>::Int64Setter,        // 0
    typename AccessorKinds<I>::Int32Setter,        // 1
    typename AccessorKinds<I>::Int64Setter,        // 2
    typename AccessorKinds<I>::DateTimeSetter,     // 3
    typename AccessorKinds<I>::TextSetter,         // 4
    typename AccessorKinds<I>::TextSetter,         // 5
    typename AccessorKinds<I>::DoubleSetter,       // 6
    typename AccessorKinds<I>::UuidSetter,         // 7
    typename AccessorKinds<I>::TextStore,          // 8
    typename AccessorKinds<I>::NullableTextStore,  // 9
    typename AccessorKinds<I>::BlobSetter,         // 10
    typename AccessorKinds<I>::BlobSetter>;        // 11

// The accessor of the given kind, or boost::bad_get.
template <class Kind, class Variant>
const Kind& AccessorAs(const Variant& accessor) {
  const Kind* kind = boost::get<Kind>(&accessor);
  if (kind == nullptr) throw boost::bad_get();
  return *kind;
}

}  // namespace interface_mapper
}  // namespace uorm
