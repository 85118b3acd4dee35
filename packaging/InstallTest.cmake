# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P InstallTest.cmake: installs the build into PREFIX, checks the
# installed files, and runs the installed game headless on its installed content.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed (${result})")
endif()

foreach(file bin/nimbus-fold share/nimbus-fold/content/Scenes/Main.json share/nimbus-fold/content/Fonts/DejaVuSans-Bold.ttf
             share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
             share/icons/hicolor/256x256/apps/nimbus-fold.png share/man/man6/nimbus-fold.6.gz
             share/doc/nimbus-fold/LICENSE)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
# The Debian layout is the .deb's alone.
foreach(file games/nimbus-fold share/doc/nimbus-fold/copyright share/doc/nimbus-fold/changelog.gz)
  if(EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install holds ${file}, which belongs to the .deb only")
  endif()
endforeach()
# The content and its font are the install's own copies, not links into the build or the system.
foreach(file share/nimbus-fold/content share/nimbus-fold/content/Fonts/DejaVuSans-Bold.ttf)
  if(IS_SYMLINK ${PREFIX}/${file})
    message(FATAL_ERROR "the installed ${file} is a link")
  endif()
endforeach()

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
