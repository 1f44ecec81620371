#include "ProfileScreenState.h"

#include "AppServices.h"
#include "Language.h"
#include "Navigation.h"
#include "Outbox.h"
#include "Overlay.h"
#include "ProgrammeModel.h"
#include "Settings.h"
#include "UserProvider.h"

#include <QFile>

namespace {
const QString notSpecified = QStringLiteral("Not specified");
}

ProfileScreenState::ProfileScreenState(QObject *parent)
    : ProfileScreenState(&AppServices::userProvider(), parent) {}

ProfileScreenState::ProfileScreenState(UserProvider *users, QObject *parent)
    : ScreenState(parent)
    , m_users(users)
    , m_accountTiles({QStringLiteral("key"), QStringLiteral("title"), QStringLiteral("subtitle"),
                      QStringLiteral("iconName"), QStringLiteral("image"), QStringLiteral("trailing"),
                      QStringLiteral("actionable")},
                     QStringLiteral("key"))
    , m_appTiles({QStringLiteral("key"), QStringLiteral("title"), QStringLiteral("subtitle"),
                  QStringLiteral("iconName"), QStringLiteral("image"), QStringLiteral("trailing"),
                  QStringLiteral("actionable")},
                 QStringLiteral("key"))
    , m_feedbackForm(this)
    , m_complaintForm(this)
    , m_auth(Settings::current().directoryUrl())
    , m_outboxItems({QStringLiteral("id"), QStringLiteral("kind"), QStringLiteral("summary"), QStringLiteral("created")},
                    QStringLiteral("id")) {
    if (m_users)
        connect(m_users, &UserProvider::changed, this, &ProfileScreenState::rebuild);
    connect(&Outbox::instance(), &Outbox::changed, this, &ProfileScreenState::showOutbox);
    rebuild();
    showOutbox();
    setReady();
}

// ---- rules ----------------------------------------------------------------------------------

QString ProfileScreenState::fullNameOf(const std::optional<QVariantMap> &record) {
    const QVariantMap fields = record.value_or(QVariantMap());
    const QString name = (fields.value(QStringLiteral("name")).toString() + QLatin1Char(' ') +
                          fields.value(QStringLiteral("lastname")).toString())
                             .trimmed();
    return name.isEmpty() ? QStringLiteral("User Name") : name;
}

QString ProfileScreenState::avatarOf(const std::optional<QVariantMap> &record) {
    const bool women = record && record->value(QStringLiteral("sex")).toString() == QLatin1String("F");
    return women ? QStringLiteral("qrc:/assets/women.png") : QStringLiteral("qrc:/assets/men.png");
}

QString ProfileScreenState::flagFor(const QString &country) {
    // Only pictures the app carries: a country text can name no file outside its resources.
    const QString path = QStringLiteral(":/assets/") + country.toLower() + QStringLiteral(".png");
    if (country.isEmpty() || country.contains(QLatin1Char('/')) || !QFile::exists(path))
        return {};
    return QStringLiteral("qrc") + path;
}

QString ProfileScreenState::textOf(const QString &key, const QString &fallback) const {
    if (!m_record || !m_record->contains(key))
        return fallback;
    return m_record->value(key).toString();
}

QString ProfileScreenState::fullName() const {
    return fullNameOf(m_record);
}

QString ProfileScreenState::branch() const {
    return textOf(QStringLiteral("Branch"), notSpecified);
}

QString ProfileScreenState::country() const {
    return textOf(QStringLiteral("Country"), notSpecified);
}

QString ProfileScreenState::avatarSource() const {
    return avatarOf(m_record);
}

QString ProfileScreenState::flagSource() const {
    return m_record && m_record->contains(QStringLiteral("Country")) ? flagFor(country()) : QString();
}

QString ProfileScreenState::senderId() const {
    const QString id = textOf(QStringLiteral("id"), QString());
    return id.isEmpty() ? QStringLiteral("anonymous") : id;
}

// ---- tiles ----------------------------------------------------------------------------------

QList<QVariantMap> ProfileScreenState::rowsOf(const QList<Tile> &tiles) {
    QList<QVariantMap> rows;
    for (const Tile &tile : tiles)
        rows.append({{QStringLiteral("key"), tile.key},
                     {QStringLiteral("title"), tile.title},
                     {QStringLiteral("subtitle"), tile.subtitle},
                     {QStringLiteral("iconName"), tile.icon},
                     {QStringLiteral("image"), tile.image},
                     {QStringLiteral("trailing"), tile.trailing},
                     {QStringLiteral("actionable"), bool(tile.action)}});
    return rows;
}

void ProfileScreenState::rebuild() {
    m_record = m_users ? m_users->record() : std::nullopt;
    const QList<Tile> account{
        {QStringLiteral("branch"),
         QStringLiteral("Branch"),
         branch(),
         QStringLiteral("business"),
         {},
         {},
         {}},
        {QStringLiteral("country"),
         QStringLiteral("Country"),
         country(),
         QStringLiteral("location_on"),
         {},
         flagSource(),
         {}},
    };
    const QList<Tile> app{
        {QStringLiteral("terms"),
         QStringLiteral("Terms and Conditions"),
         QStringLiteral("Privacy Policy"),
         QStringLiteral("description"),
         [] { Navigation::instance()->push(ScreenId::TermsAndConditionsPage); },
         {},
         {}},
        {QStringLiteral("feedback"),
         QStringLiteral("Send Feedback"),
         QStringLiteral("Help us improve the app"),
         QStringLiteral("feedback"),
         [this] { _showFeedbackDialog(); },
         {},
         {}},
        {QStringLiteral("complaint"),
         QStringLiteral("Submit Complaint"),
         QStringLiteral("Report issues or problems"),
         QStringLiteral("warning"),
         [this] { _showComplaintDialog(); },
         {},
         {}},
    };
    m_tiles = account + app;
    m_accountTiles.setRecords(rowsOf(account));
    m_appTiles.setRecords(rowsOf(app));
    emit recordChanged();
}

void ProfileScreenState::_activateTile(const QString &key) {
    for (const Tile &tile : std::as_const(m_tiles))
        if (tile.key == key && tile.action) {
            // A copy: the action may rebuild the tiles.
            const std::function<void()> action = tile.action;
            action();
            return;
        }
}

void ProfileScreenState::_showFeedbackDialog() {
    m_feedbackForm._open();
}

void ProfileScreenState::_showComplaintDialog() {
    m_complaintForm._open();
}

// ---- outbox ---------------------------------------------------------------------------------

void ProfileScreenState::showOutbox() {
    QList<QVariantMap> rows;
    for (const QVariant &item : Outbox::instance().items())
        rows.append(item.toMap());
    m_outboxItems.setRecords(rows);
}

void ProfileScreenState::_sendOutboxNow() {
    Outbox::instance()._sendNow();
}

QCoro::Task<> ProfileScreenState::discardOutboxItem(QString id) {
    QPointer<ProfileScreenState> self(this);
    const QVariantMap options{{QStringLiteral("acceptText"), QStringLiteral("Discard")},
                              {QStringLiteral("acceptTone"), int(Overlay::Tone::Error)},
                              {QStringLiteral("rejectText"), QStringLiteral("Keep")}};
    const bool confirmed = co_await Overlay::confirm(
        QStringLiteral("Discard"), QStringLiteral("It will not be sent, and it is removed from this device."), options);
    if (!confirmed || !stillShown(self))
        co_return;
    Outbox::instance()._discard(id);
}

// ---- logout ---------------------------------------------------------------------------------

QCoro::Task<> ProfileScreenState::showLogoutConfirmation() {
    if (m_askingLogout)
        co_return;
    m_askingLogout = true;
    QPointer<ProfileScreenState> self(this);
    const QString title = QStringLiteral("Confirm Logout");
    // What waits to be sent stays on the device for its author: the question says so.
    const int waiting = Outbox::instance().count();
    const QString text =
        waiting == 0 ? QStringLiteral("Are you sure you want to logout?")
                     : QStringLiteral("Are you sure you want to logout? %1 you wrote %2 not been sent yet: "
                                      "%3 on this device and %4 sent once you sign in again.")
                           .arg(waiting == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(waiting),
                                waiting == 1 ? QStringLiteral("has") : QStringLiteral("have"),
                                waiting == 1 ? QStringLiteral("it stays") : QStringLiteral("they stay"),
                                QStringLiteral("will be"));
    const QVariantMap options{{QStringLiteral("acceptText"), QStringLiteral("Logout")},
                              {QStringLiteral("acceptTone"), int(Overlay::Tone::Error)},
                              {QStringLiteral("rejectText"), QStringLiteral("Cancel")},
                              {QStringLiteral("radius"), 15}};
    const bool confirmed = co_await Overlay::confirm(title, text, options);
    if (self)
        self->m_askingLogout = false;
    if (!confirmed || !stillShown(self))
        co_return;
    // Only the two session keys go: the device keeps its caches, marks, contacts and points.
    const bool loggedOut = co_await self->m_auth.logout();
    if (!self || !loggedOut)
        co_return;
    // A fresh gate as the only screen: back cannot return to the home.
    Navigation::instance()->clearAll(ScreenId::AuthWrapper);
}

// ---- language -------------------------------------------------------------------------------

QStringList ProfileScreenState::languageChoices() {
    QStringList names;
    for (const Language::Code code : {Language::English, Language::French, Language::Arabic})
        names.append(Language::nativeName(code));
    return names;
}

int ProfileScreenState::languageIndex() const { return int(Language::instance().current()); }

void ProfileScreenState::_setLanguageIndex(int index) {
    if (index < 0 || index >= languageChoices().size() || index == languageIndex())
        return;
    Language::instance().choose(Language::Code(index));
    emit languageIndexChanged();
}

// ---- reminders ------------------------------------------------------------------------------

QStringList ProfileScreenState::reminderChoices() {
    QStringList labels;
    for (const int minutes : ReminderPlan::choices())
        labels.append(minutes == 0 ? QStringLiteral("Off") : QStringLiteral("%1 minutes before").arg(minutes));
    return labels;
}

int ProfileScreenState::reminderIndex() const {
    return int(ReminderPlan::choices().indexOf(ProgrammeModel::instance().reminderMinutes()));
}

void ProfileScreenState::_setReminderIndex(int index) {
    if (index < 0 || index >= ReminderPlan::choices().size() || index == reminderIndex())
        return;
    if (!ProgrammeModel::instance().setReminderMinutes(ReminderPlan::choices().at(index)))
        Overlay::instance()->showMessage(QStringLiteral("Your reminder choice could not be saved on this device."),
                                         Overlay::Tone::Error);
    emit reminderIndexChanged();
}
