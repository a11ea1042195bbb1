# `cpack` in a build folder makes plotwise_<version>_<arch>.deb from the
# install rules (data/CMakeLists.txt). The shared libraries the program
# links are found by dpkg-shlibdeps; what it loads without linking is named
# here: the toolkit's window-system plugins and the fonts pages are drawn in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plotwise)
set(CPACK_PACKAGE_VENDOR "Vonnik")
set(CPACK_PACKAGE_CONTACT "Vonnik <plotwise@vonnik.example>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "figure editor for school mathematics and science worksheets")
set(CPACK_PACKAGE_DESCRIPTION
    "Zelvo 図形ノート draws figures for worksheets, tests and slides:
geometry figures and constructions, angle and length marks, pseudo-3D
solids, coordinate axes with function graphs, number lines, grids,
free-hand drawing, text and typeset formulas, on one A4 page, with a
Japanese user interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-stix")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
include(CPack)
