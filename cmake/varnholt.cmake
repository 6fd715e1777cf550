# Shared helpers for the rooms' CMake files.

# The identifiers, interfaces and enumerations: headers only.
add_library(varnholt_include INTERFACE)
target_include_directories(varnholt_include INTERFACE ${PROJECT_SOURCE_DIR}/include)

# Runs a test program: natively, or as a Windows program under Wine.
function(varnholt_add_test name)
  if(WIN32)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-run $<TARGET_FILE:${name}>)
    # The programs register and unregister the module in the prefix's one registry: one at a time.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine_registry)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# A COM server library: the six entry points exported and nothing else, its string
# resources on Windows, Varnholt.dll / libVarnholt.so by name.
function(varnholt_com_library name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
  if(WIN32)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/exports.def.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.def @ONLY)
    target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
  else()
    set_target_properties(${name} PROPERTIES PREFIX "lib")
    target_link_options(${name} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map)
    # Clang's sanitizer and fuzzer runtimes live in the executable: a library's calls into them stay open.
    if(NOT VARNHOLT_SANITIZE STREQUAL "fuzzer")
      target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/exports.map)
  endif()
endfunction()
