/*
 * Takes the runtime's design size once, so later changes of it do not reach an existing layer.
 */
#include "scene/Layer.h"

#include "runtime/Runtime.h"

namespace engine {

Layer::Layer() : size_(Runtime::current().designSize()) {}

}  // namespace engine
