# The Debian package: `cpack -G DEB` in a build tree (scripts/package does it
# for a Release build) packs what `cmake --install` installs, under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvstats)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "HAVRIK Coach Tool developers")
set(CPACK_PACKAGE_CONTACT "HAVRIK Coach Tool developers <maintainers@users.noreply.c-seed-1a0581f3.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "statistics recorder for curling games")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the package creates: 0755 as Debian expects, whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_NAME talvstats)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # talvstats_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# The long description; cpack puts the summary before it and indents it as
# the control file wants (an empty line separates paragraphs).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "HAVRIK Coach Tool records a curling game stone by stone as it is played:
the task, the handle, the result and where each stone came to rest. From
the record it shows the statistics of teams and players, diagrams of the
game and of a tournament, the house images of every stone and the tag list
for a game's video.

The package holds the desktop program (talvstats) and its command-line
companion (talvstats-cli), which prints games, reports and images without
opening a window.")

# What Debian asks of every package: the copyright and the changelog (gzip -9n:
# no name or time stamp, so that the same sources give the same file).
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog
    @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
    COMMAND gzip -9n -c changelog > changelog.gz
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/debian
    DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog
    VERBATIM)
add_custom_target(talv_debian_files ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
    DESTINATION share/doc/talvstats)

include(CPack)
