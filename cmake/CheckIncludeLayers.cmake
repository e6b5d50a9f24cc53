# Fails when a source below ROOT includes a header of a layer above its own, naming the file and
# the include. Includes are written from ROOT ("data/Cart.h"); those of other libraries, in angle
# brackets, are not looked at.
#     cmake -DROOT=<the src folder> -P cmake/CheckIncludeLayers.cmake

# The layers of ROOT's folders, lowest first; folders joined by commas share a layer. A file
# includes from its own layer and the ones before it. The files directly in ROOT (the native
# entry) stand above every layer.
set(layers
    platform
    common
    "utils,data,models,theme,values"
    controls
    app)

if(NOT IS_DIRECTORY "${ROOT}")
    message(FATAL_ERROR "ROOT (${ROOT}) is no folder")
endif()

set(rank 0)
foreach(layer IN LISTS layers)
    string(REPLACE "," ";" folders "${layer}")
    foreach(folder IN LISTS folders)
        set(rank_of_${folder} ${rank})
    endforeach()
    math(EXPR rank "${rank} + 1")
endforeach()
set(entry_rank ${rank})

get_filename_component(root_name "${ROOT}" NAME)
file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.cpp")
list(SORT sources)
set(faults)
foreach(source IN LISTS sources)
    string(FIND "${source}" "/" slash)
    if(slash EQUAL -1)
        set(own_rank ${entry_rank})
        set(own_folder "the native entry")
    else()
        string(SUBSTRING "${source}" 0 ${slash} own_folder)
        if(NOT DEFINED rank_of_${own_folder})
            list(APPEND faults "${root_name}/${source}: its folder ${own_folder} is in no layer")
            continue()
        endif()
        set(own_rank ${rank_of_${own_folder}})
    endif()
    file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"(([^\"/]+)/[^\"]*)\".*" "\\1;\\2" found "${line}")
        list(GET found 0 header)
        list(GET found 1 folder)
        if(DEFINED rank_of_${folder} AND rank_of_${folder} GREATER own_rank)
            list(APPEND faults
                 "${root_name}/${source}: includes \"${header}\", but ${own_folder} lies below ${folder}")
        endif()
    endforeach()
endforeach()

list(LENGTH sources checked)
list(LENGTH faults fault_count)
if(fault_count GREATER 0)
    foreach(fault IN LISTS faults)
        message(NOTICE "${fault}")
    endforeach()
    message(FATAL_ERROR "${fault_count} includes up the layers or folders of no layer, in ${checked} files")
endif()
message(STATUS "${checked} files, every include from its own layer or one below")
