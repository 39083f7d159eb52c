# A copy of the program outside its build tree, as `cmake --install` makes it, must not open
# anything from the build tree: run on a physics scene, it says it cannot open the installed
# physics module, and nothing it logs names the build tree.
# -DPROGRAM=the built tumbleroo -DBUILD_TREE=its build folder -DINSTALLED_PHYSICS=the module's
# installed place
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE place OUTPUT_STRIP_TRAILING_WHITESPACE)
file(COPY ${PROGRAM} DESTINATION ${place})
get_filename_component(name ${PROGRAM} NAME)
execute_process(COMMAND ${place}/${name} --headless --scene Game7_Space --frames 10
                        --data-dir ${place}/data --dump ${place}/dump.json
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
file(READ ${place}/dump.json dump)
file(REMOVE_RECURSE ${place})
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the copy exited with ${code}")
endif()
string(FIND "${dump}" "${BUILD_TREE}/" inTree)
if(NOT inTree EQUAL -1)
  message(FATAL_ERROR "the copy used the build tree: ${dump}")
endif()
if(NOT EXISTS ${INSTALLED_PHYSICS})
  string(FIND "${dump}" "physics off: cannot open ${INSTALLED_PHYSICS}" installed)
  if(installed EQUAL -1)
    message(FATAL_ERROR "the copy did not look for the installed physics module: ${dump}")
  endif()
endif()
