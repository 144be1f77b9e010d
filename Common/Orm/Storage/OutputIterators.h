#pragma once
// Output iterators that put row objects where the caller wants them.

#include "Orm/Core/IOutputIterator.h"

#include <boost/function.hpp>
#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace Mapper {
namespace Helper {

// Every row fills the one object that the caller owns.
template <class Target, class I>
class SimpleOutputIterator;

template <class X, class I>
class SimpleOutputIterator<X*, I> : public IOutputIterator<I> {
 public:
  explicit SimpleOutputIterator(X* object) : object(object) {}
  void NewObject() override {}
  I* Current() override { return object; }
  void Discard() override {}

 private:
  X* object;
};

template <class Target, class I>
class SimpleOutputIteratorWithFactory;

// Each row makes a new object in the caller's pointer (so it ends with the last row's object).
template <class X, class I>
class SimpleOutputIteratorWithFactory<boost::shared_ptr<X>, I> : public IOutputIterator<I> {
 public:
  typedef boost::function<boost::shared_ptr<X>()> Factory;
  SimpleOutputIteratorWithFactory(boost::shared_ptr<X>* target, Factory factory)
      : target(target), factory(std::move(factory)) {}
  void NewObject() override { *target = factory(); }
  I* Current() override { return target->get(); }
  void Discard() override { target->reset(); }

 private:
  boost::shared_ptr<X>* target;
  Factory factory;
};

// Each row appends a new object; a discarded row leaves an empty pointer in its place.
template <class X, class I>
class SimpleOutputIteratorWithFactory<std::vector<boost::shared_ptr<X>>, I> : public IOutputIterator<I> {
 public:
  typedef boost::function<boost::shared_ptr<X>()> Factory;
  SimpleOutputIteratorWithFactory(std::vector<boost::shared_ptr<X>>* target, Factory factory)
      : target(target), factory(std::move(factory)) {}
  void NewObject() override { target->push_back(factory()); }
  I* Current() override { return target->empty() ? nullptr : target->back().get(); }
  void Discard() override {
    if (!target->empty()) target->back().reset();
  }

 private:
  std::vector<boost::shared_ptr<X>>* target;
  Factory factory;
};

}  // namespace Helper
}  // namespace Mapper

namespace uorm {
namespace datasource_helper {

// The current object of a result collection of T.
template <class T>
class IAccessorDelegate {
 public:
  virtual ~IAccessorDelegate() = default;
  virtual T* Current() = 0;
  virtual void BeginObject() {}
  virtual void DropObject() {}
};

template <class C>
class AccessorDelegate;

template <class T>
class AccessorDelegate<std::vector<boost::shared_ptr<T>>> : public IAccessorDelegate<T>,
                                                            private boost::noncopyable {
 public:
  typedef boost::function<boost::shared_ptr<T>()> Factory;
  explicit AccessorDelegate(std::vector<boost::shared_ptr<T>>* target, Factory factory = Factory())
      : target(target), factory(factory) {}
  ~AccessorDelegate() override { factory.clear(); }

  T* Current() override { return target->empty() ? nullptr : target->back().get(); }
  void BeginObject() override {
    if (factory) target->push_back(factory());
  }
  void DropObject() override {
    if (!target->empty()) target->back().reset();
  }

 private:
  std::vector<boost::shared_ptr<T>>* target;
  Factory factory;
};

// Fills the member sub-object M (seen through its row interface I) of the delegate's current
// object O. With a delegate without factory it fills the objects that another storage created
// for the same row: how a joined table's columns land inside the main table's objects.
template <class I, class O, class M>
class MemberOutputIteratorOne : public Mapper::IOutputIterator<I>, private boost::noncopyable {
 public:
  // `offset` is the byte offset of the M inside an O; the delegate becomes the iterator's.
  MemberOutputIteratorOne(std::size_t offset, IAccessorDelegate<O>* delegate) : offset(offset), delegate(delegate) {}
  ~MemberOutputIteratorOne() override { delete delegate; }

  void NewObject() override { delegate->BeginObject(); }
  I* Current() override {
    O* owner = delegate->Current();
    if (owner == nullptr) return nullptr;
    return static_cast<I*>(reinterpret_cast<M*>(reinterpret_cast<char*>(owner) + offset));
  }
  void Discard() override { delegate->DropObject(); }

 private:
  std::size_t offset;
  IAccessorDelegate<O>* delegate;
};

// The byte offset of `member` inside an O, measured on an object of its own (an owner need not
// have a standard layout, so offsetof does not apply).
template <class O, class M>
std::size_t MemberOffset(M O::*member) {
  const O probe{};
  return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                  reinterpret_cast<const char*>(&probe));
}

// An iterator that fills the member `member` (seen as I) of the last owner in `target`, the owners
// being made by another storage of the same row.
template <class I, class O, class M>
boost::shared_ptr<Mapper::IOutputIterator<I>> MakeMemberOutputIterator(std::vector<boost::shared_ptr<O>>& target,
                                                                      M O::*member) {
  std::unique_ptr<AccessorDelegate<std::vector<boost::shared_ptr<O>>>> delegate(
      new AccessorDelegate<std::vector<boost::shared_ptr<O>>>(&target));
  boost::shared_ptr<Mapper::IOutputIterator<I>> iterator(new MemberOutputIteratorOne<I, O, M>(MemberOffset(member), delegate.get()));
  delegate.release();
  return iterator;
}

}  // namespace datasource_helper
}  // namespace uorm
