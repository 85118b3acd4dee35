#pragma once
// The front end's entry point is SDL's main: on Android SDL's Java activity calls it by that name; on
// the desktop this changes nothing. Include it in the file that defines main(int, char**).
#include <SDL2/SDL_main.h>
