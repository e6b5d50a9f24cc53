# Every layer is one static library made of all sources under its folders,
# so adding a file never needs an edit here.

function(ovl_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# ovl_glob_sources(<out-var> <dir>...): every .cpp, .h and .qrc below the folders.
function(ovl_glob_sources out)
    set(found)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
        list(APPEND found ${sources})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# CMake's automoc does not notice sources that a new glob adds to a target and keeps its
# old list, which ends in "undefined vtable" links. Forget its state when the list changes.
function(ovl_refresh_automoc target sources)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    if(EXISTS ${list_file})
        file(READ ${list_file} previous)
        if(NOT previous STREQUAL "${sources}")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        endif()
    endif()
    file(WRITE ${list_file} "${sources}")
endfunction()

# ovl_add_layer(<target> DIRS <dir>... [EXCLUDE <regex>] LIBS <lib>...): EXCLUDE leaves out the
# sources whose path matches, for a part that is built on its own.
function(ovl_add_layer target)
    cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;LIBS" ${ARGN})
    ovl_glob_sources(sources ${ARG_DIRS})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.(cpp|qrc)$")
    if(NOT compiled)
        # A layer without code yet only passes its include path and libraries on.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_LIBS})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    ovl_refresh_automoc(${target} "${sources}")
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    ovl_warnings(${target})
endfunction()

# ovl_add_module(<target> DIR <dir> LIBS <lib>...): a module of every source below the folder,
# which the app loads on first use (see platform::ModuleLoader) and which links only the libraries
# named, none of our own layers.
function(ovl_add_module target)
    cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
    ovl_glob_sources(sources ${ARG_DIR})
    add_library(${target} MODULE ${sources})
    ovl_refresh_automoc(${target} "${sources}")
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    ovl_warnings(${target})
endfunction()

# ovl_add_test_suite(<target> DIRS <dir>... LIBS <lib>...): one GoogleTest program
# over every test source below the folders, each test run as its own CTest case.
function(ovl_add_test_suite target)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
    ovl_glob_sources(sources ${ARG_DIRS})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    ovl_refresh_automoc(${target} "${sources}")
    target_link_libraries(${target} PRIVATE ovl_test_main ovl_test_support ${ARG_LIBS})
    ovl_warnings(${target})
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
