# nf_header_library(NAME HEADER): nf::NAME, an interface target on the folder that holds HEADER, for a
# header-only library the distribution ships without a CMake package or pkg-config file.
function(nf_header_library name header)
  string(TOUPPER ${name} upper)
  find_path(${upper}_INCLUDE_DIR ${header} REQUIRED)
  add_library(nf::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(nf::${name} INTERFACE ${${upper}_INCLUDE_DIR})
endfunction()
