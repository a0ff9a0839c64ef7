# The product's folders are layers, one library each, linked one way:
#   tarvolin_platform <- tarvolin_tracklist <- tarvolin_player <- tarvolin_ui
# A layer's include root in the build tree holds a link to its own folder only,
# and a library sees its own root and those of the layers it links. An include
# that points up names a file no root holds, and the build fails. The list's
# folders are ordered the same way, by a check of their includes below.
# A layer takes the sources of its subfolders too; a win32/ folder, at any
# depth, belongs to the Windows build alone.

function(tarvolin_include_root name)  # tarvolin_include_root(NAME FOLDER...): a root linking to FOLDERs
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    foreach(folder ${ARGN})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    set(TARVOLIN_ROOT ${root} PARENT_SCOPE)
endfunction()

function(tarvolin_layer layer)  # tarvolin_layer(LAYER [BELOW]): the library of one folder
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${layer}/*.cpp)
    if(NOT WIN32)
        list(FILTER sources EXCLUDE REGEX "(^|/)win32/")
    endif()
    add_library(tarvolin_${layer} STATIC ${sources})
    # Compiled in batches of a few files each: most of a file's compile is the
    # headers it shares with its neighbours.
    set_target_properties(tarvolin_${layer} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    tarvolin_include_root(${layer} ${layer})
    target_include_directories(tarvolin_${layer} PUBLIC ${TARVOLIN_ROOT})
    target_link_libraries(tarvolin_${layer} PUBLIC ${ARGN})
endfunction()

tarvolin_layer(platform)
tarvolin_layer(tracklist tarvolin_platform)
tarvolin_layer(player tarvolin_tracklist)
tarvolin_layer(ui tarvolin_player)

# Inside the list's layer, its folders keep their own order (cmake/folder_rules.cmake),
# checked again whenever one of its files changes, before the layer compiles.
file(GLOB_RECURSE tracklist_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tracklist/*.h ${CMAKE_SOURCE_DIR}/tracklist/*.cpp)
add_custom_command(OUTPUT folder_rules.checked
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/folder_rules.cmake
    COMMAND ${CMAKE_COMMAND} -E touch folder_rules.checked
    DEPENDS ${tracklist_files} ${CMAKE_SOURCE_DIR}/cmake/folder_rules.cmake
    COMMENT "Checking the includes between the list's folders"
    VERBATIM)
add_custom_target(tarvolin_folder_rules DEPENDS folder_rules.checked)
add_dependencies(tarvolin_tracklist tarvolin_folder_rules)

# What sits above the product: its tests, test peers, benchmarks and fuzz targets.
tarvolin_include_root(peers tests tools bench fuzz)
add_library(tarvolin_peers INTERFACE)
target_include_directories(tarvolin_peers INTERFACE ${TARVOLIN_ROOT})
