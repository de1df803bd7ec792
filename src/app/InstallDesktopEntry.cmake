# Writes the desktop entry into the installed share/applications, starting the installed program
# by its full path (a prefix such as ~/.local/bin need not be on the PATH of the desktop).
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(CORVALITH_PROGRAM "${CMAKE_INSTALL_PREFIX}/bin/corvalith")
message(STATUS "Installing: ${prefix}/share/applications/corvalith.desktop")
configure_file("${desktop_template}" "${prefix}/share/applications/corvalith.desktop" @ONLY)
