#include "Platform.h"

#include "DesktopPlatform.h"
#include "Device.h"
#include "FakePlatform.h"
#include "ProcessState.h"

namespace {
template <typename Impl, typename Iface> Iface &ensure(std::unique_ptr<Iface> &slot) {
    if (!slot)
        slot = std::make_unique<Impl>();
    return *slot;
}
} // namespace

Platform &Platform::instance() {
    static PerDevice<Platform> platform;
    return platform.current();
}

namespace {
const bool registered = ProcessState::add("device services", [] { Platform::instance().reset(); });
}

PreferencesStore &Platform::preferences() {
    if (!m_preferences)
        m_preferences = std::make_unique<FilePreferencesStore>(FilePreferencesStore::defaultPath());
    return *m_preferences;
}

UrlLauncher &Platform::urlLauncher() {
    return ensure<DesktopUrlLauncher>(m_urlLauncher);
}
Clipboard &Platform::clipboard() {
    return ensure<DesktopClipboard>(m_clipboard);
}
PermissionService &Platform::permissions() {
    return ensure<DesktopPermissionService>(m_permissions);
}
LocalNotifications &Platform::notifications() {
    return ensure<DesktopLocalNotifications>(m_notifications);
}
SystemUi &Platform::systemUi() {
    return ensure<DesktopSystemUi>(m_systemUi);
}
AudioPlayer &Platform::audio() {
    return ensure<DesktopAudioPlayer>(m_audio);
}

namespace {
// Sounds of a screen handed to the process's player, reported started at once.
class ForwardingSoundPlayer : public SoundPlayer {
public:
    explicit ForwardingSoundPlayer(AudioPlayer *audio)
        : m_audio(audio) {}
    QCoro::Task<Result<bool>> play(QUrl source) override {
        m_audio->play(source);
        co_return true;
    }

private:
    AudioPlayer *m_audio;
};
} // namespace

std::unique_ptr<SoundPlayer> AudioPlayer::createPlayer() {
    return std::make_unique<ForwardingSoundPlayer>(this);
}

Platform &Platform::useFakes() {
    m_preferences = std::make_unique<MemoryPreferencesStore>();
    m_urlLauncher = std::make_unique<FakeUrlLauncher>();
    m_clipboard = std::make_unique<FakeClipboard>();
    m_permissions = std::make_unique<FakePermissionService>();
    m_notifications = std::make_unique<FakeLocalNotifications>();
    m_systemUi = std::make_unique<FakeSystemUi>();
    m_audio = std::make_unique<FakeAudioPlayer>();
    return *this;
}

void Platform::reset() {
    m_preferences.reset();
    m_urlLauncher.reset();
    m_clipboard.reset();
    m_permissions.reset();
    m_notifications.reset();
    m_systemUi.reset();
    m_audio.reset();
}
