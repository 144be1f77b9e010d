#pragma once

#include <cstddef>
#include <utility>

// The two copies every projection gives of itself (clone and create of PelmorBase), written once:
// each class keeps its own covariant declarations and defines them with these.
namespace SpacialReferencing::Projection {

// A copy of the model; the copy starts unreferenced.
template <class Model>
Model* copyOf(const Model& model) {
  return new Model(model);
}

namespace detail {

template <class Model, std::size_t... Zero>
Model* blankFrom(std::index_sequence<Zero...>) {
  return new Model(((void)Zero, 0.0)...);
}

}  // namespace detail

// A new model of the class with every construction parameter 0 (`Parameters` of them, by
// default as many as the class's origin holds; none: the default constructor).
template <class Model, std::size_t Parameters = Model::kParameterCount>
Model* blankOf() {
  return detail::blankFrom<Model>(std::make_index_sequence<Parameters>());
}

}  // namespace SpacialReferencing::Projection
