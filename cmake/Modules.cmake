# nf_module(NAME FOLDER DEPS ...): a static library of every .cpp under FOLDER.
# Our libraries are linked whole-archive so that components registering themselves from static
# initialisers are never dropped. A folder with no sources yet links through to its dependencies.
#
# Each module sees only its own headers and those of the modules it depends on: its include root
# (build/include/NAME) holds one link, FOLDER, to its source folder, and a module's include roots reach
# the modules that link it. An include of a module not among the dependencies does not build.
set(NF_WARNINGS -Wall -Wextra -Wshadow)

# nf_include_root(OUT NAME FOLDER): the include root of NAME, exposing FOLDER of the source tree.
function(nf_include_root out name folder)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

function(nf_link_items out)
  set(items "")
  foreach(dep ${ARGN})
    get_property(resolved GLOBAL PROPERTY NF_LINK_${dep} SET)
    if(resolved)
      get_property(value GLOBAL PROPERTY NF_LINK_${dep})
      list(APPEND items ${value})
    else()
      list(APPEND items ${dep})
    endif()
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

function(nf_module name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  nf_link_items(deps ${ARG_DEPS})
  nf_include_root(include_root ${name} ${folder})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_compile_options(${name} PRIVATE ${NF_WARNINGS})
    target_link_libraries(${name} PUBLIC ${deps})
    set_property(GLOBAL PROPERTY NF_LINK_${name} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
  else()
    add_library(${name}_headers INTERFACE)
    target_include_directories(${name}_headers INTERFACE ${include_root})
    target_link_libraries(${name}_headers INTERFACE ${deps})
    set_property(GLOBAL PROPERTY NF_LINK_${name} "${name}_headers")
  endif()
endfunction()

# nf_test(NAME FOLDER [SHARED files...] DEPS ...): one GoogleTest executable of every .cpp under FOLDER (plus
# the SHARED test sources of another folder), run by CTest as one test (its cases run in order in one
# process; executables run in parallel).
function(nf_test name folder)
  cmake_parse_arguments(ARG "" "" "SHARED;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(shared ${ARG_SHARED})
    list(APPEND sources ${CMAKE_SOURCE_DIR}/${shared})
  endforeach()
  if(NOT sources)
    return()
  endif()
  nf_link_items(deps ${ARG_DEPS})
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${NF_WARNINGS})
  # The test folders, and of the sources only what the tested modules expose.
  nf_include_root(include_root ${name} tests)
  target_include_directories(${name} PRIVATE ${include_root})
  target_link_libraries(${name} PRIVATE ${deps} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    NF_SOURCE_DIR="${CMAKE_SOURCE_DIR}" NF_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES LABELS ${name} TIMEOUT 1200)
endfunction()

# nf_executable(NAME SOURCES... DEPS ...): a program linked against our modules.
function(nf_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  nf_link_items(deps ${ARG_DEPS})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${NF_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${deps})
  target_compile_definitions(${name} PRIVATE
    NF_SOURCE_DIR="${CMAKE_SOURCE_DIR}" NF_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
endfunction()
