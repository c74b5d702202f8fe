# How a folder becomes a target. Sources are globbed, so a new file needs no edit here.

# Every .cpp below the given folders.
function(zorq_glob out)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A target that only holds a precompiled header, for others to reuse. The header is named through the include path,
# because an absolute path would keep checkouts from sharing the compiler cache.
function(zorq_pch_holder name header)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  target_precompile_headers(${name} PRIVATE <${header}>)
endfunction()

# Compiles `target` with the precompiled header of `holder`.
function(zorq_use_pch target holder)
  target_precompile_headers(${target} REUSE_FROM ${holder})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
endfunction()

# SDL asks for these; a precompiled header is only valid where the definitions agree.
add_compile_definitions(_REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
zorq_pch_holder(pch Pch.h)

# zorq_library(name [FOLDERS ...] [SOURCES ...] [PUBLIC libraries...] [PRIVATE libraries...])
# A shared library of the sources in FOLDERS (by default the folder `name`) and of SOURCES. Shared, so that units that
# register themselves are never dropped and an edit relinks one library only.
function(zorq_library name)
  cmake_parse_arguments(arg "" "" "FOLDERS;SOURCES;PUBLIC;PRIVATE" ${ARGN})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${name})
  endif()
  zorq_glob(sources ${arg_FOLDERS})
  add_library(${name} SHARED ${PROJECT_BINARY_DIR}/Empty.cpp ${sources} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME zorq_${name} DEFINE_SYMBOL "")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  zorq_use_pch(${name} pch)
endfunction()
