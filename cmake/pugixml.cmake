# pugixml for the host: the machine's own package natively; for the cross build, Debian's source
# package fetched into the build folder and built here as a static library.
if(WIN32)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/fetch-pugixml ${CMAKE_BINARY_DIR}/_deps/pugixml
                  OUTPUT_VARIABLE pugixml_source OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE pugixml_fetched)
  if(NOT pugixml_fetched EQUAL 0 OR NOT EXISTS ${pugixml_source}/src/pugixml.cpp)
    message(FATAL_ERROR "pugixml's source package could not be fetched (tools/fetch-pugixml)")
  endif()
  add_library(pugixml STATIC ${pugixml_source}/src/pugixml.cpp)
  target_include_directories(pugixml SYSTEM PUBLIC ${pugixml_source}/src)
  target_compile_options(pugixml PRIVATE -w)
  add_library(pugixml::pugixml ALIAS pugixml)
else()
  find_package(pugixml REQUIRED)
endif()
