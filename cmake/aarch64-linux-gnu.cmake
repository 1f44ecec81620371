# Cross build for 64-bit ARM Linux (phones running Phosh or Plasma Mobile) on an x86-64 Debian host,
# with the arm64 libraries installed through multiarch (/usr/lib/aarch64-linux-gnu) and Qt's host
# tools (moc, rcc, qmlcachegen…) from the host's own Qt. scripts/build-arm64 sets it all up.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64 packages")

# Multiarch keeps both architectures under /usr: libraries and packages of the target only, programs of
# the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Qt's tools run on the build machine.
set(QT_HOST_PATH /usr CACHE PATH "Qt host tools prefix")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Qt host tools CMake packages")

# Target programs (tests, test discovery) run under user-mode emulation.
find_program(QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64})
