# Read by CPack for each kind of package. A Debian package's description starts with its own
# summary line, which the component descriptions give.
if(CPACK_GENERATOR STREQUAL "DEB")
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
