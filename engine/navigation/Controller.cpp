/*
 * Makes the back key queue a close request with the world's navigator.
 */
#include "engine/navigation/Controller.h"

#include "engine/navigation/ScreenNavigator.h"

namespace nf {

void Controller::OnKeyBack() { ScreenNavigator::Of(world()).Close(); }

}  // namespace nf
