include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ombrelapi)

install(TARGETS ombrelapi EXPORT ombrelapi)
install(DIRECTORY include/ombrel TYPE INCLUDE)

# The library's dependencies are all private, so the exported target is the whole package.
install(EXPORT ombrelapi NAMESPACE ombrel:: FILE ombrelapiConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(ombrelapiConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ombrelapiConfigVersion.cmake DESTINATION ${package_dir})

# The pkg-config file finds the headers from its own place, so that it holds for `cmake --install --prefix` too.
file(RELATIVE_PATH includedir_from_libdir ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/ombrelapi.pc.in ombrelapi.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ombrelapi.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
