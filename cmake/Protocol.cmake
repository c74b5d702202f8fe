# Generates the protocol's classes: <schema>/<kind>/<Area>.schema becomes "protocol/<kind>/<Area>.h" and its source,
# below `folder`. Sets `out` to the files. The generator touches only those whose text changes. `schema` is the
# project's src/protocol/schema unless a third argument names another folder.
function(zorq_generate_protocol out folder)
  set(schema ${PROJECT_SOURCE_DIR}/src/protocol/schema)
  if(ARGC GREATER 2)
    set(schema ${ARGV2})
  endif()
  set(generator ${PROJECT_SOURCE_DIR}/tools/protogen.py)
  file(GLOB_RECURSE areas CONFIGURE_DEPENDS RELATIVE ${schema} ${schema}/*.schema)

  # The list of areas is an input too: when a schema file goes (after a branch switch, say), no remaining input is
  # newer than the outputs, yet the catalogue that names every area must be written again. CMake writes this file
  # only when its text changes.
  list(SORT areas)
  list(JOIN areas "\n" listed)
  set(area_list ${folder}/protocol/Areas.txt)
  file(CONFIGURE OUTPUT ${area_list} CONTENT "${listed}\n")

  set(inputs ${generator} ${area_list})
  set(outputs ${folder}/protocol/AllMessages.cpp ${folder}/protocol/RecordFields.h)
  foreach(area IN LISTS areas)
    list(APPEND inputs ${schema}/${area})
    cmake_path(REMOVE_EXTENSION area)
    list(APPEND outputs ${folder}/protocol/${area}.h ${folder}/protocol/${area}.cpp)
  endforeach()

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${PYTHON} -B ${generator} --schema ${schema} --out ${folder}
    DEPENDS ${inputs}
    COMMENT "Generating the protocol's classes")
  # These files only list fields; the codec that handles the values keeps every check. UBSan's records for their
  # member accesses would triple the library, and every test process would pay for loading it. A function to a
  # section, so that the linker can fold those that compile alike.
  set_source_files_properties(${outputs} PROPERTIES COMPILE_OPTIONS "-fno-sanitize=undefined;-ffunction-sections")
  set(${out} ${outputs} PARENT_SCOPE)
endfunction()
