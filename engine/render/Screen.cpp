#include "engine/render/Screen.h"

#include <algorithm>

namespace nf {

void Screen::SetSize(int width, int height) {
    s_Width = std::max(1, width);
    s_Height = std::max(1, height);
}

}  // namespace nf
