# Compiles small uses of Log: the well-formed one must build, and each misuse must fail to build for
# fmt's reason (a regular expression over the compiler's messages), not for another.
# cmake -DCXX=compiler -DSTD=-std=c++20 -DSOURCE_DIR=... -DWORK_DIR=... -DINCLUDES=a|b -DDEFINES=a|b
#       -P LogFormatCheck.cmake

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(flags ${STD} -fsyntax-only -I${SOURCE_DIR})
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" defines "${DEFINES}")
foreach(dir IN LISTS includes)
  list(APPEND flags -I${dir})
endforeach()
foreach(define IN LISTS defines)
  list(APPEND flags -D${define})
endforeach()
set(failures 0)

# check(NAME REASON CODE): CODE is the body of a function; an empty REASON means it must build.
function(check name reason code)
  set(source ${WORK_DIR}/${name}.cpp)
  file(WRITE ${source} "#include <filesystem>\n#include <string>\n#include \"engine/core/Log.h\"\n"
                       "void Probe() {\n    ${code}\n}\n")
  execute_process(COMMAND ${CXX} ${flags} ${source} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(reason STREQUAL "" AND NOT result EQUAL 0)
    message(SEND_ERROR "${name}: does not build, but must:\n${code}\n${output}")
  elseif(NOT reason STREQUAL "" AND result EQUAL 0)
    message(SEND_ERROR "${name}: builds, but must not:\n${code}")
  elseif(NOT reason STREQUAL "" AND NOT output MATCHES "${reason}")
    message(SEND_ERROR "${name}: fails to build, but not for \"${reason}\":\n${code}\n${output}")
  else()
    message(STATUS "${name}: as expected")
    return()
  endif()
  math(EXPR count "${failures} + 1")
  set(failures ${count} PARENT_SCOPE)
endfunction()

check(well_formed "" [[
    const std::string name = "two";
    nf::Log::Info("{} of {}", 1, name);
    nf::Log::Warning("plain {{braces}} and 100%");
    nf::Log::Error("{:f} in {}", 1.5f, std::filesystem::path("a/b").string());]])
check(missing_argument "argument not found" [[nf::Log::Info("{} {}", 1);]])
check(unmatched_brace "unmatched [^ ]+ in format string" [[nf::Log::Warning("a } b");]])
check(type_mismatch "invalid type specifier" [[nf::Log::Error("{:d}", "text");]])
check(runtime_format "(value of [^ ]*runtimeText[^ ]* is not usable|non-constexpr variable [^ ]*runtimeText)" [[
    const std::string runtimeText = "x";
    nf::Log::Info(runtimeText);]])
check(path_argument "Cannot format an argument" [[nf::Log::Info("{}", std::filesystem::path("a"));]])

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} Log format case(s) did not behave as expected")
endif()
