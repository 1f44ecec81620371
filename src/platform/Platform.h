#pragma once

#include "PlatformServices.h"
#include "PreferencesStore.h"

#include <memory>

// The device services of this process. Each is made on first use with the desktop implementation;
// tests (and phone ports) put their own in before.
class Platform {
public:
    static Platform &instance();

    PreferencesStore &preferences();
    UrlLauncher &urlLauncher();
    Clipboard &clipboard();
    PermissionService &permissions();
    LocalNotifications &notifications();
    SystemUi &systemUi();
    AudioPlayer &audio();

    void setPreferences(std::unique_ptr<PreferencesStore> store) { m_preferences = std::move(store); }
    void setUrlLauncher(std::unique_ptr<UrlLauncher> s) { m_urlLauncher = std::move(s); }
    void setClipboard(std::unique_ptr<Clipboard> s) { m_clipboard = std::move(s); }
    void setPermissions(std::unique_ptr<PermissionService> s) { m_permissions = std::move(s); }
    void setNotifications(std::unique_ptr<LocalNotifications> s) { m_notifications = std::move(s); }
    void setSystemUi(std::unique_ptr<SystemUi> s) { m_systemUi = std::move(s); }
    void setAudio(std::unique_ptr<AudioPlayer> s) { m_audio = std::move(s); }

    // Every service replaced by its fake (preferences in memory). Returns the instance for chaining.
    Platform &useFakes();
    // Drops every service; the next use makes desktop ones again.
    void reset();

private:
    std::unique_ptr<PreferencesStore> m_preferences;
    std::unique_ptr<UrlLauncher> m_urlLauncher;
    std::unique_ptr<Clipboard> m_clipboard;
    std::unique_ptr<PermissionService> m_permissions;
    std::unique_ptr<LocalNotifications> m_notifications;
    std::unique_ptr<SystemUi> m_systemUi;
    std::unique_ptr<AudioPlayer> m_audio;
};
