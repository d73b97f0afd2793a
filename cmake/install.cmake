# SPDX-License-Identifier: GPL-3.0-or-later
# Installing like a Debian game, and the .deb made from it (included last by CMakeLists.txt).
#
#   <prefix>/games/velvet-limit                   the command: starts the game beside its data/
#   <prefix>/libexec/velvet-limit/velvet-limit    the game itself
#   <prefix>/share/games/velvet-limit/data/       pictures, fonts, music, config.txt
#   <prefix>/share/applications/velvet-limit.desktop, the icons under share/icons/hicolor,
#   <prefix>/share/metainfo/velvet-limit.metainfo.xml (the software centres' listing),
#   <prefix>/share/man/man6/velvet-limit.6.gz,
#   <prefix>/share/doc/velvet-limit/copyright (machine-readable) and changelog.gz
#
# `cmake --install build --prefix DIR` installs it; `cpack -G DEB` in build/ packs it for /usr.
# The game keeps opening data/ under its working directory; the launcher changes there first.

if(VELVET_GP2X)
  return()  # the handheld takes the game and data/ copied to its card, not an install
endif()

include(GNUInstallDirs)

# Where Debian puts games: the command in games/ (and nothing in bin/), its data under
# share/games/; the program the command starts in libexec/.
set(VELVET_INSTALL_GAMESDIR games)
set(VELVET_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBEXECDIR}/velvet-limit)
set(VELVET_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/games/velvet-limit)
set(VELVET_FREEFONT_DIR /usr/share/fonts/truetype/freefont)
if(EXISTS ${VELVET_FREEFONT_DIR}/FreeSansBold.ttf)
  set(velvet_fonts_default ON)
else()
  set(velvet_fonts_default OFF)
endif()
option(VELVET_SYSTEM_FONTS
       "Install links to Debian's fonts-freefont-ttf instead of copies of the fonts in data/"
       ${velvet_fonts_default})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS velvet-limit RUNTIME DESTINATION ${VELVET_INSTALL_PROGRAMDIR})

# data/, with the fonts either copied or linked to the system's copies. data/ holds the fonts cut
# down to the glyphs the game draws (tools/art/cut_fonts.sh); Debian's whole fonts draw every one of
# them with the same pixels, so the links serve as well and spare the package its own copies.
if(VELVET_SYSTEM_FONTS)
  install(DIRECTORY data/ DESTINATION ${VELVET_INSTALL_DATADIR}/data PATTERN "*.ttf" EXCLUDE)
  file(GLOB velvet_fonts RELATIVE ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/data/*.ttf)
  # The links are made at install time: relative (as Debian wants links within /usr) when the
  # prefix is /usr, as in the package, else to the fonts' absolute place.
  foreach(velvet_font ${velvet_fonts})
    install(CODE "
      set(data \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELVET_INSTALL_DATADIR}/data\")
      set(target ${VELVET_FREEFONT_DIR}/${velvet_font})
      if(CMAKE_INSTALL_PREFIX STREQUAL /usr)
        file(RELATIVE_PATH target /usr/${VELVET_INSTALL_DATADIR}/data \${target})
      endif()
      message(STATUS \"Installing: \${data}/${velvet_font} -> \${target}\")
      file(MAKE_DIRECTORY \${data})
      file(CREATE_LINK \${target} \${data}/${velvet_font} SYMBOLIC)")
  endforeach()
else()
  install(DIRECTORY data/ DESTINATION ${VELVET_INSTALL_DATADIR}/data)
endif()

# The command finds the game and data/ relative to itself, so any prefix works.
file(RELATIVE_PATH VELVET_LAUNCHER_TO_GAME /prefix/${VELVET_INSTALL_GAMESDIR}
     /prefix/${VELVET_INSTALL_PROGRAMDIR}/velvet-limit)
file(RELATIVE_PATH VELVET_LAUNCHER_TO_DATA /prefix/${VELVET_INSTALL_GAMESDIR}
     /prefix/${VELVET_INSTALL_DATADIR})
configure_file(packaging/velvet-limit.in launcher/velvet-limit @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/velvet-limit DESTINATION ${VELVET_INSTALL_GAMESDIR})

install(FILES packaging/velvet-limit.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
# Every size of the desktop's icon theme, drawn from one picture by tools/art/make_art.py.
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES packaging/icons/velvet-limit-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
          RENAME velvet-limit.png)
endforeach()
install(FILES packaging/icons/velvet-limit.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)

# Who the package names as its maintainer, and the game's home page, where the software centres'
# screenshot lies. The defaults are placeholders under example.org (a domain kept for examples,
# which lintian takes); whoever publishes the package sets their own (docs/install.md).
set(VELVET_MAINTAINER "Velvet Limit developers <velvet-limit@example.org>"
    CACHE STRING "The .deb's Maintainer field: name <address>")
set(VELVET_HOMEPAGE "https://velvet-limit.example.org"
    CACHE STRING "The game's home page, for the package and its AppStream listing")
# The AppStream id: the home page's domain reversed, then the game's name.
set(VELVET_APP_ID "org.example.velvet_limit"
    CACHE STRING "The game's AppStream component id (reverse domain name)")

# The software centres' listing, named after its id.
configure_file(packaging/velvet-limit.metainfo.xml.in metainfo/${VELVET_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/metainfo/${VELVET_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# The man page, made from the help's text (packaging/help.txt) and compressed as Debian ships man
# pages.
find_program(VELVET_PYTHON3_FOR_MAN python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(VELVET_PYTHON3_FOR_MAN python3 REQUIRED)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/man/velvet-limit.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND ${VELVET_PYTHON3_FOR_MAN} ${CMAKE_SOURCE_DIR}/tools/build/help_to_man.py
          ${CMAKE_SOURCE_DIR}/packaging/help.txt ${CMAKE_SOURCE_DIR}/packaging/velvet-limit.6.in
          ${PROJECT_VERSION} ${CMAKE_BINARY_DIR}/man/velvet-limit.6
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/man/velvet-limit.6
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/build/help_to_man.py ${CMAKE_SOURCE_DIR}/packaging/help.txt
          ${CMAKE_SOURCE_DIR}/packaging/velvet-limit.6.in
  VERBATIM)
add_custom_target(velvet_man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/man/velvet-limit.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/man/velvet-limit.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The licence and the changes, where Debian keeps them: the copyright file in the machine-readable
# form, the changelog compressed.
configure_file(packaging/changelog.in doc/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/doc/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog
  VERBATIM)
add_custom_target(velvet_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/velvet-limit)

# The install and the package checked from outside: one program, one CTest entry, so the
# suites' installs run one after the other (each install writes build/install_manifest.txt).
# A cross build's package is for another machine: it is neither run nor installed here.
if(VELVET_TESTS AND NOT CMAKE_CROSSCOMPILING)
  file(GLOB velvet_install_tests CONFIGURE_DEPENDS tests/install/*.cpp)
  add_executable(velvet_tests_install ${velvet_install_tests})
  target_link_libraries(velvet_tests_install PRIVATE velvet_test_support)
  add_dependencies(velvet_tests_install velvet-limit velvet_man_page velvet_changelog)
  target_compile_definitions(velvet_tests_install PRIVATE
    VELVET_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VELVET_BUILD_DIR="${CMAKE_BINARY_DIR}"
    VELVET_CMAKE="${CMAKE_COMMAND}"
    VELVET_CPACK="${CMAKE_CPACK_COMMAND}"
    VELVET_SYSTEM_FONTS=$<BOOL:${VELVET_SYSTEM_FONTS}>)
  add_test(NAME velvet_tests_install COMMAND velvet_tests_install)
  set_tests_properties(velvet_tests_install PROPERTIES
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    TIMEOUT 600)
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velvet-limit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VELVET_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELVET_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELVET_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "fixed-limit Texas Hold'em against up to seven computer opponents")
# The long description under the summary; CPack indents each line for the control file.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Velvet Limit is a single-player poker game made for the GP2X handheld that also\n"
       "runs on the desktop: a table of 3 to 8 seats, four betting rounds a hand with\n"
       "fixed raise steps, an elimination game with growing blinds, and opponents with\n"
       "their own playing styles. Played with the keyboard in a window, or with one\n"
       "letter a turn in a terminal.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed with DESTDIR under the prefix /usr itself, so the install's links see their real place.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries' packages come from dpkg-shlibdeps where dpkg-dev is there; the same SDL 1.2
# runtime packages are named by hand otherwise, so the field is never empty.
find_program(VELVET_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VELVET_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(velvet_depends)
else()
  set(velvet_depends
      libsdl1.2debian libsdl-image1.2 libsdl-ttf2.0-0 libsdl-mixer1.2 libstdc++6 libgcc-s1 libc6)
endif()
if(VELVET_SYSTEM_FONTS)
  list(APPEND velvet_depends fonts-freefont-ttf)
endif()
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${velvet_depends}")
include(CPack)
