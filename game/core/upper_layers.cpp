/*
 * Stores the one table of functions through which core reaches the layers above it.
 */
#include "game/core/upper_layers.h"

#include <utility>

namespace {

UpperLayers& table() {
    static UpperLayers layers;
    return layers;
}

}  // namespace

void setUpperLayers(UpperLayers layers) {
    table() = std::move(layers);
}

const UpperLayers& upperLayers() {
    return table();
}
