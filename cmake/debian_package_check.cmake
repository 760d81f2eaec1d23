# Read by cpack before it builds the Debian packages: a package goes out only
# with a maintainer that can be written to, whom the builder names
# (cmake/solvance_install.cmake).
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
  message(FATAL_ERROR
    "The Debian packages need a maintainer, \"Name <address>\", not "
    "'${CPACK_DEBIAN_PACKAGE_MAINTAINER}': configure with "
    "-DSOLVANCE_PACKAGE_MAINTAINER=\"Name <address>\", or set DEBFULLNAME and "
    "DEBEMAIL, then configure again.")
endif()
