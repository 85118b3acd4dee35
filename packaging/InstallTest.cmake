# cmake -DBUILD_DIR=... -DPREFIX=... -P InstallTest.cmake: installs the build into PREFIX, checks the
# installed files, and runs the installed game headless on its installed content.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed (${result})")
endif()

foreach(file bin/nimbus-fold share/nimbus-fold/content/Scenes/Main.json share/applications/nimbus-fold.desktop
             share/icons/hicolor/256x256/apps/nimbus-fold.png share/man/man6/nimbus-fold.6.gz
             share/doc/nimbus-fold/LICENSE)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
if(IS_SYMLINK ${PREFIX}/share/nimbus-fold/content)
  message(FATAL_ERROR "the installed content is a link into the build")
endif()

execute_process(COMMAND ${PREFIX}/bin/nimbus-fold --version RESULT_VARIABLE result OUTPUT_VARIABLE version)
if(NOT result EQUAL 0 OR NOT version MATCHES "^nimbus-fold [0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "the installed game's --version answered ${result}: ${version}")
endif()

# From a folder of its own, so nothing beside the working folder can stand in for the installed content.
file(MAKE_DIRECTORY ${PREFIX}/run)
execute_process(COMMAND ${PREFIX}/bin/nimbus-fold --headless --frames 120 --seed 7 --data-dir ${PREFIX}/data
                WORKING_DIRECTORY ${PREFIX}/run
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game failed headless (${result}):\n${out}\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "120 frames in")
  message(FATAL_ERROR "the installed game did not report its frames:\n${out}\n${err}")
endif()
message(STATUS "installed into ${PREFIX}; the installed game ran 120 frames headless")
file(REMOVE_RECURSE ${PREFIX})
