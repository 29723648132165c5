# Include paths that follow the layers. Every include is written from the repository's root
# ("utility/log/Log.h"), but no target sees the root: each library publishes a folder of the
# build tree holding links to its own source folders only, so a file sees exactly the folders
# of the libraries its target links. An include of a higher layer (one the target does not
# link) is then "No such file or directory" at build time.

# korvel_publish_folders(<library> <folder>...): <library>'s sources and everything that links
# it see the given source folders (relative to the root, e.g. "skinkit/markup").
function(korvel_publish_folders library)
  string(MAKE_C_IDENTIFIER "${ARGN}" view)
  set(root "${CMAKE_BINARY_DIR}/layers/${view}")
  foreach(folder ${ARGN})
    if(NOT IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${folder}")
      message(FATAL_ERROR "korvel_publish_folders(${library}): no source folder ${folder}")
    endif()
    set(link "${root}/${folder}")
    if(IS_SYMLINK "${link}")
      # A link that points anywhere else is made again: the layers always show this source tree.
      file(READ_SYMLINK "${link}" target)
      if(NOT target STREQUAL "${CMAKE_SOURCE_DIR}/${folder}")
        file(REMOVE "${link}")
      endif()
    endif()
    if(NOT IS_SYMLINK "${link}")
      get_filename_component(parent "${link}" DIRECTORY)
      file(MAKE_DIRECTORY "${parent}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${library} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${library} INTERFACE "${root}")
  else()
    target_include_directories(${library} PUBLIC "${root}")
  endif()
endfunction()
