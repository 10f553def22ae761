# cmake -DSRC=<folder> -DDST=<folder> -P copy_missing.cmake
# Copies the files of SRC that DST does not hold yet. A file already there
# (a database edited beside the program) is never replaced.
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*")
foreach(f IN LISTS files)
  if(NOT EXISTS "${DST}/${f}")
    get_filename_component(dir "${DST}/${f}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${SRC}/${f}" "${DST}/${f}")
  endif()
endforeach()
