# The CI build type builds what a fresh folder builds, whatever the folder's
# cache holds. Rather than pinning the switches known today (CMake has many:
# precompiled headers, position-independent code, visibility ...), it takes
# only a fresh folder or one that it configured itself and whose cache
# nobody changed since: every entry that a user can set (-D, -U, -C, a cache
# editor) is compared with what the last CI configure left. Anything else is
# refused before anything is configured, the folder's cache put back as it
# was, with the word to configure a new folder.
#
# Included before project(): the cache then holds only what earlier
# configures and this command line put there.

set(_zel_ci_state ${CMAKE_BINARY_DIR}/CMakeFiles/zel-ci-cache.cmake)

# The entries a user sets: all but CMake's and the project's bookkeeping.
function(zel_user_cache_names out)
  get_cmake_property(vars CACHE_VARIABLES)
  list(SORT vars)
  set(names)
  foreach(v IN LISTS vars)
    get_property(type CACHE ${v} PROPERTY TYPE)
    if(NOT type STREQUAL "INTERNAL" AND NOT type STREQUAL "STATIC")
      list(APPEND names ${v})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The entries after a CI configure, as a script that sets _zel_was_<name>,
# _zel_was_type_<name> and _zel_was_help_<name> for each and
# _zel_was_names to their list.
function(zel_ci_cache_keep)
  zel_user_cache_names(names)
  set(text "")
  foreach(v IN LISTS names)
    get_property(type CACHE ${v} PROPERTY TYPE)
    get_property(help CACHE ${v} PROPERTY HELPSTRING)
    string(APPEND text "set(_zel_was_${v} [==[$CACHE{${v}}]==])\n"
                       "set(_zel_was_type_${v} ${type})\n"
                       "set(_zel_was_help_${v} [==[${help}]==])\n")
  endforeach()
  string(APPEND text "set(_zel_was_names [==[${names}]==])\n")
  file(WRITE ${_zel_ci_state} "${text}")
endfunction()

# Refuses the CI build type in a folder whose cache differs from a fresh
# one's or from what the last CI configure of the folder left.
function(zel_ci_folder_check)
  set(type "$CACHE{CMAKE_BUILD_TYPE}")
  if(type STREQUAL "" AND DEFINED ENV{CMAKE_BUILD_TYPE})
    set(type "$ENV{CMAKE_BUILD_TYPE}")
  endif()
  if(NOT type STREQUAL "CI")
    return()
  endif()
  set(before "$CACHE{ZEL_FOLDER_BUILD_TYPE}")
  if(DEFINED CACHE{ZEL_FOLDER_BUILD_TYPE} AND NOT before STREQUAL "CI")
    # The folder's own type comes back, so that its build goes on as before.
    set(CMAKE_BUILD_TYPE "${before}" CACHE STRING "" FORCE)
    message(FATAL_ERROR
            "This folder was configured with the build type \"${before}\"; the CI build type "
            "builds only in a new folder (or one it configured itself): configure a new folder "
            "for it, e.g. cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=CI. The folder "
            "keeps its type.")
  endif()
  set(_zel_was_names CMAKE_BUILD_TYPE)
  set(_zel_was_CMAKE_BUILD_TYPE CI)
  if(before STREQUAL "CI")
    if(NOT EXISTS ${_zel_ci_state})
      message(FATAL_ERROR "This folder was configured as CI, but its record of that "
                          "(${_zel_ci_state}) is gone: configure a new folder for the CI build type.")
    endif()
    include(${_zel_ci_state})
  endif()
  zel_user_cache_names(now)
  set(all ${now} ${_zel_was_names})
  list(REMOVE_DUPLICATES all)
  list(REMOVE_ITEM all CMAKE_BUILD_TYPE)
  set(changed)
  foreach(v IN LISTS all)
    list(FIND now ${v} in_now)
    list(FIND _zel_was_names ${v} in_was)
    if(in_now LESS 0 OR in_was LESS 0)
      list(APPEND changed ${v})
    elseif(NOT "$CACHE{${v}}" STREQUAL "${_zel_was_${v}}")
      list(APPEND changed ${v})
    endif()
  endforeach()
  if(NOT changed)
    return()
  endif()
  # Put back what this command changed: the folder stays as it was (the
  # build type too, which the command line gives again without its kind).
  set(restore ${changed})
  if(before STREQUAL "CI")
    list(APPEND restore CMAKE_BUILD_TYPE)
  endif()
  foreach(v IN LISTS restore)
    list(FIND _zel_was_names ${v} in_was)
    if(in_was LESS 0)
      unset(${v} CACHE)
    else()
      set(t ${_zel_was_type_${v}})
      if(t STREQUAL "UNINITIALIZED")
        set(t STRING)
      endif()
      set(${v} "${_zel_was_${v}}" CACHE ${t} "${_zel_was_help_${v}}" FORCE)
    endif()
  endforeach()
  # A folder of another age lists many: the first few say enough.
  list(LENGTH changed count)
  if(count GREATER 8)
    list(SUBLIST changed 0 8 changed)
    list(APPEND changed "... (${count} in all)")
  endif()
  list(JOIN changed ", " names)
  if(before STREQUAL "CI")
    set(what "changed since this folder was configured as CI")
  else()
    set(what "set on a fresh folder")
  endif()
  message(FATAL_ERROR
          "The CI build type builds what a fresh folder builds, but these cache entries were "
          "${what}: ${names}. Configure a new folder for it (cmake -S . -B <new folder> -G Ninja "
          "-DCMAKE_BUILD_TYPE=CI), or another build type here. The folder's cache is left as it "
          "was.")
endfunction()

# After a configure: what the folder was configured as, and for CI its cache.
function(zel_ci_folder_record)
  set(ZEL_FOLDER_BUILD_TYPE "${CMAKE_BUILD_TYPE}" CACHE INTERNAL
      "The build type of this folder's last configure")
  if(CMAKE_BUILD_TYPE STREQUAL "CI")
    zel_ci_cache_keep()
  else()
    file(REMOVE ${_zel_ci_state})
  endif()
endfunction()
