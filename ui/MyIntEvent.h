#pragma once
#include "engine/ui/UiEvent.h"

namespace nf {

// An event with one integer argument that screens subscribe to.
class MyIntEvent : public UiEvent<int> {};

}  // namespace nf
