#pragma once

namespace nf {

// Whether the services may start threads of their own. A browser build without threads (its threads would
// need cross-origin isolation headers a plain web host cannot send) runs their work on the main thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif

}  // namespace nf
