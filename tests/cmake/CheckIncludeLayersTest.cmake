# The include check over a small tree: it fails, and names each include that runs up the layers
# and each folder of no layer, and nothing else.
#     cmake -DCHECK=<cmake/CheckIncludeLayers.cmake> -DTREE=<a src folder> -P <this file>

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(result EQUAL 0)
    message(FATAL_ERROR "The check passed a tree with upward includes:\n${output}${errors}")
endif()

string(REGEX MATCHALL "src/[^\n]*" named "${errors}")
set(expected
    "src/controls/popups/Hint.cpp: includes \"app/Main.h\", but controls lies below app"
    "src/data/Steps.h: includes \"controls/popups/Hint.h\", but data lies below controls"
    "src/extra/Thing.h: its folder extra is in no layer")
if(NOT named STREQUAL expected)
    string(REPLACE ";" "\n" named "${named}")
    string(REPLACE ";" "\n" expected "${expected}")
    message(FATAL_ERROR "The check named\n${named}\nin place of\n${expected}\n(all it said:\n${errors})")
endif()
if(NOT errors MATCHES "3 includes up the layers or folders of no layer, in 7 files")
    message(FATAL_ERROR "The check's summary is wrong:\n${errors}")
endif()
