# What we stand on. All of it comes from the packages in packages.txt.

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(vorbis REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)

# SDL's own dependencies leak feature macros that would rule out the precompiled header.
set_target_properties(PkgConfig::sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")

link_libraries(fmt::fmt glm::glm)
