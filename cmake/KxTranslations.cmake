# kx_add_translations(TARGET <target> PROGRAM <name> TS_DIR <dir> SOURCE_DIRS <dirs...>
#                     [LANGUAGES <codes...>])
# The catalogue of one program: <TS_DIR>/<name>_<code>.ts (committed, one per language,
# default en pt fr it) compiled by lrelease into ${KX_BIN_DIR}/<name>_<code>.qm whenever
# <target> is built. The texts come from every .cpp/.h/.ui under SOURCE_DIRS (tests left out);
# lupdate runs only on request: build <target>_lupdate (or update_translations) to refresh
# the .ts files after texts changed.
include_guard(GLOBAL)

function(kx_add_translations)
  cmake_parse_arguments(ARG "" "TARGET;PROGRAM;TS_DIR" "SOURCE_DIRS;LANGUAGES" ${ARGN})
  foreach(required TARGET PROGRAM TS_DIR SOURCE_DIRS)
    if(NOT ARG_${required})
      message(FATAL_ERROR "kx_add_translations: ${required} is missing")
    endif()
  endforeach()
  if(NOT ARG_LANGUAGES)
    set(ARG_LANGUAGES en pt fr it)
  endif()
  cmake_path(ABSOLUTE_PATH ARG_TS_DIR BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})

  set(ts_files "")
  foreach(code IN LISTS ARG_LANGUAGES)
    set(ts ${ARG_TS_DIR}/${ARG_PROGRAM}_${code}.ts)
    if(NOT EXISTS ${ts})
      message(FATAL_ERROR "kx_add_translations: ${ts} is missing; create it with "
        "'lupdate <sources> -ts ${ts}' and commit it")
    endif()
    list(APPEND ts_files ${ts})
  endforeach()
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${KX_BIN_DIR})

  set(sources "")
  foreach(dir IN LISTS ARG_SOURCE_DIRS)
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui)
    list(FILTER found EXCLUDE REGEX "/(tests|testing)/")
    list(APPEND sources ${found})
  endforeach()

  qt_add_translations(${ARG_TARGET}
    TS_FILES ${ts_files}
    SOURCES ${sources}
    LUPDATE_OPTIONS -locations none
    QM_FILES_OUTPUT_VARIABLE qm_files)
endfunction()
