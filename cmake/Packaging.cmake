# The Debian package (make deb): CPack's DEB generator over the install
# rules, with the dependencies worked out by dpkg-shlibdeps. What Debian
# asks of every package beyond the install rules (the copyright file, the
# changelog, compressed manual pages) is added to the staging tree just
# before it is packed (packaging/deb-finish.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vazivazor)
set(CPACK_PACKAGE_VENDOR Mirrowen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The maintainer Debian asks for, "Name <address>": the support address when
# the build has one, else the project's own placeholder (a reserved domain,
# as it is no mailbox); -DVV_PACKAGE_MAINTAINER sets it outright.
if(VV_ABOUT_SUPPORT_EMAIL)
  set(vv_default_maintainer "Mirrowen <${VV_ABOUT_SUPPORT_EMAIL}>")
else()
  set(vv_default_maintainer "Mirrowen VaziVazor maintainers <vazivazor@mirrowen.invalid>")
endif()
set(VV_PACKAGE_MAINTAINER "" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\" (empty: from VV_ABOUT_SUPPORT_EMAIL)")
if(VV_PACKAGE_MAINTAINER)
  set(CPACK_PACKAGE_CONTACT "${VV_PACKAGE_MAINTAINER}")
else()
  set(CPACK_PACKAGE_CONTACT "${vv_default_maintainer}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stopwatch and countdown timer for the desktop")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VV_ABOUT_WEB_PAGE})
# Where the sources come from, for the copyright file: the web page when the
# build names one, else the project's own placeholder.
set(VV_PACKAGE_SOURCE "" CACHE STRING
    "Where the package's sources can be had, for its copyright file (empty: the web page)")
if(VV_PACKAGE_SOURCE)
  set(VV_DEB_SOURCE "${VV_PACKAGE_SOURCE}")
elseif(VV_ABOUT_WEB_PAGE)
  set(VV_DEB_SOURCE "${VV_ABOUT_WEB_PAGE}")
else()
  set(VV_DEB_SOURCE "https://mirrowen.invalid/vazivazor")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins are not libraries the program links, so dpkg-shlibdeps cannot see
# them: the SVG icon engine and image reader that draw every icon and tray
# picture (the X11 platform plugin is part of libqt6gui6, which the programs
# link). libcanberra is opened at the alarm's first sound and the program
# rings without it (the window and the notification still tell), so it is
# recommended, as the sound theme is.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libcanberra0, sound-theme-freedesktop, qt6-wayland, qt6-translations-l10n")
# The panel clients ship in the package and need their desktop.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-shell, plasma-workspace")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The long description; CPack puts the summary line before it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Mirrowen VaziVazor shows one timer in a small window: the value as
days.hours:minutes:seconds with its total minutes and seconds. It counts up
or down, starts from typed values and named presets, pauses by itself while
the user is away, keeps a running count across restarts, and can be driven
from the tray, global hot keys and other programs over D-Bus (vazivazorctl).")

# The changelog's date: the time of configuring, or SOURCE_DATE_EPOCH.
string(TIMESTAMP VV_DEB_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP VV_DEB_COPYRIGHT_YEAR "%Y" UTC)
set(VV_DEB_FINISH_SCRIPT ${CMAKE_BINARY_DIR}/deb-finish.cmake)
configure_file(${PROJECT_SOURCE_DIR}/packaging/deb-finish.cmake.in ${VV_DEB_FINISH_SCRIPT} @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${VV_DEB_FINISH_SCRIPT})

include(CPack)
