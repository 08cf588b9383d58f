find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SWE REQUIRED IMPORTED_TARGET swe)
find_package(date CONFIG REQUIRED)
