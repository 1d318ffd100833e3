# Every outside library the game uses, all from the distribution's packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
find_package(X11 REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl)
pkg_check_modules(FFTW3F REQUIRED IMPORTED_TARGET fftw3f)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# Only the interpreter's headers and module folder: the game links the build of the
# interpreter whose errors unwind through C++ destructors, and names it by hand.
pkg_check_modules(LUA REQUIRED lua5.1)
pkg_get_variable(LUA_MODULE_DIR lua5.1 INSTALL_LMOD)
