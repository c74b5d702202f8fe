# Generates the protocol's classes: src/protocol/schema/<kind>/<Area>.schema becomes "protocol/<kind>/<Area>.h" and its
# source, below `folder`. Sets `out` to the files. The generator touches only those whose text changes.
function(zorq_generate_protocol out folder)
  set(schema ${PROJECT_SOURCE_DIR}/src/protocol/schema)
  set(generator ${PROJECT_SOURCE_DIR}/tools/protogen.py)
  file(GLOB_RECURSE areas CONFIGURE_DEPENDS RELATIVE ${schema} ${schema}/*.schema)

  set(inputs ${generator})
  set(outputs ${folder}/protocol/AllMessages.cpp)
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
  # member accesses would triple the library, and every test process would pay for loading it.
  set_source_files_properties(${outputs} PROPERTIES COMPILE_OPTIONS -fno-sanitize=undefined)
  set(${out} ${outputs} PARENT_SCOPE)
endfunction()
