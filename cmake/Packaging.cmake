# Installation and Debian packages (CPack), for amd64 and arm64 alike (scripts/package builds both):
#   talvor        the app, its desktop entry, AppStream metadata, icon and the licences of its artwork
#   talvor-demo   the demo: the local Sheets emulator, the demo congress and the talvor-demo command
include(GNUInstallDirs)
set(_app_id tn.talvor.companion)
set(_pkg ${PROJECT_SOURCE_DIR}/packaging)

# --- talvor
install(TARGETS talvor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)
install(FILES ${_pkg}/${_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
install(FILES ${_pkg}/${_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT app)
foreach(_size 16 24 32 48 64 128 256 512)
  install(FILES ${_pkg}/icons/${_app_id}-${_size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
    RENAME ${_app_id}.png COMPONENT app)
endforeach()
install(FILES ${_pkg}/icons/${_app_id}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT app)
# Debian's place for the licences: copyright (machine-readable) and the full texts beside it.
install(FILES ${_pkg}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talvor COMPONENT app)
install(FILES
  ${PROJECT_SOURCE_DIR}/assets/LICENSES.md
  ${PROJECT_SOURCE_DIR}/assets/LICENSE-flag-icons.txt
  ${PROJECT_SOURCE_DIR}/assets/fonts/OFL-Montserrat.txt
  ${PROJECT_SOURCE_DIR}/assets/fonts/OFL-Cinzel.txt
  ${PROJECT_SOURCE_DIR}/assets/fonts/OFL-Marcellus.txt
  ${PROJECT_SOURCE_DIR}/assets/fonts/OFL-Noto.txt
  ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE-MaterialIcons.txt
  ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE-TalvorIcons.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talvor/licenses COMPONENT app)

# --- talvor-demo
install(TARGETS talvor-sheets-emulator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
install(PROGRAMS ${_pkg}/talvor-demo DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/make-demo-credentials
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/talvor COMPONENT demo)
install(FILES ${PROJECT_SOURCE_DIR}/demo/seed.json DESTINATION ${CMAKE_INSTALL_DATADIR}/talvor/demo COMPONENT demo)
install(FILES ${_pkg}/${_app_id}.demo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT demo)
install(FILES ${_pkg}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talvor-demo COMPONENT demo)

# --- the packages
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(_deb_arch arm64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(_deb_arch amd64)
else()
  set(_deb_arch ${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvor)
set(CPACK_PACKAGE_VENDOR "VORQ")
set(CPACK_PACKAGE_CONTACT "TALVOR 2025 organisers <talvor@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL app demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${_deb_arch})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_APP_PACKAGE_NAME talvor)
set(CPACK_DEBIAN_APP_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_APP_DESCRIPTION "Companion app of the TALVOR 2025 congress in Tunis
The congress schedule with a programme of one's own, reminders and a calendar export,
notifications from the organisers, a guide to Tunisia with a map, the organising
committee's phone book, feedback and complaints, and a games corner. For phones
(Phosh, Plasma Mobile), tablets and desktops. Settings: ~/.config/talvor/settings.json.")
# What the libraries' own dependencies do not bring: the QML modules the views import, the Material
# style, GStreamer's mp3 playback for the games corner's sound and the zone database for congress time.
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-shapes, qml6-module-qt5compat-graphicaleffects, qml6-module-qtmultimedia, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, qt6-qpa-plugins, libqt6svg6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, tzdata")
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME talvor-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEMO_DESCRIPTION "TALVOR 2025 on a demo congress, offline
The talvor-demo command (and its menu entry) starts a local stand-in for the congress
spreadsheet (talvor-sheets-emulator) with a three-day demo congress, and the app
against it. Nothing leaves the device. Demo logins: admin / talvor-admin (organiser),
leila / leila2025 (participant).")
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "talvor (= ${PROJECT_VERSION}), openssl")
include(CPack)
