# Shared helpers for the rooms' CMake files.

# The identifiers, interfaces and enumerations: headers only.
add_library(varnholt_include INTERFACE)
target_include_directories(varnholt_include INTERFACE ${PROJECT_SOURCE_DIR}/include)

# Runs a test program: natively, or as a Windows program under Wine.
function(varnholt_add_test name)
  if(WIN32)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-run $<TARGET_FILE:${name}>)
    # The programs share one prefix and so one registry: those that register the module take turns.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine_registry)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()
