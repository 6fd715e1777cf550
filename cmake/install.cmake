# What `cmake --install` lays out: the two COM servers and, on Linux, the COM runtime; the headers a client
# compiles against; the English message file where the libraries look for it; and a CMake package.
#
#   <prefix>/bin/Varnholt.dll, VarnholtHost.dll                 (Windows)
#   <prefix>/lib/libVarnholt.so, libVarnholtHost.so, libVarnholtCom.so   (Linux)
#   <prefix>/include/varnholt/*.h, <prefix>/include/com.h
#   <prefix>/Resources/help/gp/Messages/varnholt_messages.xml
#   <prefix>/lib/cmake/Varnholt/VarnholtConfig.cmake, VarnholtConfigVersion.cmake
include(CMakePackageConfigHelpers)

set(varnholt_servers Varnholt VarnholtHost)
if(NOT WIN32)
  list(APPEND varnholt_servers VarnholtCom)
endif()
install(TARGETS ${varnholt_servers} LIBRARY DESTINATION lib RUNTIME DESTINATION bin)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/varnholt DESTINATION include)
install(FILES ${PROJECT_SOURCE_DIR}/platform/com.h DESTINATION include)
install(FILES ${PROJECT_SOURCE_DIR}/host/resources/messages/varnholt_messages.xml
        DESTINATION Resources/help/gp/Messages)

set(INCLUDE_DIR include)
set(LIB_DIR lib)
set(BIN_DIR bin)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VarnholtConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/VarnholtConfig.cmake INSTALL_DESTINATION lib/cmake/Varnholt
                              PATH_VARS INCLUDE_DIR LIB_DIR BIN_DIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VarnholtConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VarnholtConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/VarnholtConfigVersion.cmake
        DESTINATION lib/cmake/Varnholt)

# Installed, the libraries find one another beside themselves.
if(NOT WIN32)
  set_target_properties(Varnholt VarnholtHost PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()
