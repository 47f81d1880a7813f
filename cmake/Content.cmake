set(QUORVANE_ASSETS ${CMAKE_BINARY_DIR}/assets CACHE PATH "Where the baked assets go")

# The baker keeps its own record of what is out of date, so it runs on every build.
add_custom_target(assets ALL
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/bake --out ${QUORVANE_ASSETS}
  COMMENT "Baking the content")
