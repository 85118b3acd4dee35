# The browser build's libraries. The header-only ones come from the distribution's headers, exposed
# through links in the build folder (never the whole /usr/include, whose C library headers are not
# emscripten's); fmt and spdlog are used header-only. SDL2, SDL2_ttf and SDL2_mixer are the static wasm
# libraries scripts/web-libs builds, found under NF_WEB_LIBS.
set(NF_HOST_INCLUDE_DIR /usr/include CACHE PATH "Where the distribution's header-only libraries are")
set(NF_WEB_LIBS "" CACHE PATH "Install prefix of the browser's SDL2, FreeType, SDL2_ttf and SDL2_mixer")
if(NOT NF_WEB_LIBS)
  message(FATAL_ERROR "NF_WEB_LIBS is not set: scripts/web builds the browser's libraries and sets it")
endif()

# The modules link whole-archive (cmake/Modules.cmake); CMake knows how for wasm-ld only when told.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

set(nf_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${nf_host_headers})
foreach(folder nlohmann spdlog fmt CLI glm tweeny stb)
  if(NOT EXISTS ${NF_HOST_INCLUDE_DIR}/${folder})
    message(FATAL_ERROR "${NF_HOST_INCLUDE_DIR}/${folder} is missing (scripts/setup installs it)")
  endif()
  if(NOT EXISTS ${nf_host_headers}/${folder})
    file(CREATE_LINK ${NF_HOST_INCLUDE_DIR}/${folder} ${nf_host_headers}/${folder} SYMBOLIC)
  endif()
endforeach()

function(nf_web_header_target name)
  cmake_parse_arguments(ARG "" "" "DEFINES;LINKS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${nf_host_headers})
  if(ARG_DEFINES)
    target_compile_definitions(${name} INTERFACE ${ARG_DEFINES})
  endif()
  if(ARG_LINKS)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()
nf_web_header_target(nlohmann_json::nlohmann_json)
nf_web_header_target(fmt::fmt DEFINES FMT_HEADER_ONLY)
nf_web_header_target(spdlog::spdlog DEFINES SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL SPDLOG_NO_THREAD_ID LINKS fmt::fmt)
nf_web_header_target(CLI11::CLI11)
nf_web_header_target(glm::glm)
nf_web_header_target(nf::tweeny)
nf_web_header_target(nf::stb)
find_package(Threads REQUIRED)

list(APPEND CMAKE_PREFIX_PATH ${NF_WEB_LIBS})
list(APPEND CMAKE_FIND_ROOT_PATH ${NF_WEB_LIBS})
find_package(SDL2 2.0.18 CONFIG REQUIRED)
find_package(freetype CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# Static-only installs name their targets -static.
foreach(lib SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
  if(NOT TARGET ${lib})
    add_library(${lib} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(${lib} INTERFACE ${lib}-static)
  endif()
endforeach()
# WebGL 2 comes with the link flags (app/CMakeLists.txt); nothing to load.
add_library(nf::gl INTERFACE IMPORTED GLOBAL)

# The game catches exceptions (bad JSON, bad requests): the browsers' native wasm exceptions. Its
# coroutines hand over to each other with tail calls.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fwasm-exceptions> -mtail-call)
add_link_options(-fwasm-exceptions -mtail-call)
# What emscripten's older standard library lacks of C++20, ahead of its own headers.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-stdlib)
