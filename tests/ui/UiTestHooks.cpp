#include "UiTestHooks.h"

#include "Overlay.h"

#include "AppServices.h"
#include "AuthService.h"
#include "AuthWrapper.h"
#include "Clock.h"
#include "Language.h"
#include "FakePlatform.h"
#include "Platform.h"
#include "Settings.h"
#include "UserProvider.h"

#include <QAccessible>
#include <QCoroSignal>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {
// Answers only when `release` goes away: the session check of a device whose store hangs.
QCoro::Task<bool> hangingCheck(QPointer<SessionCheckRelease> release) {
    if (release)
        co_await qCoro(release.data(), &SessionCheckRelease::released);
    co_return false;
}
} // namespace

UiTestHooks::UiTestHooks(QObject *parent)
    : QObject(parent) {
    m_stopwatch.start();
}

void UiTestHooks::storeSession(const QString &role) {
    QJsonObject record{{QStringLiteral("id"), QStringLiteral("7")},
                       {QStringLiteral("username"), QStringLiteral("amira")},
                       {QStringLiteral("role"), role},
                       {QStringLiteral("name"), QStringLiteral("Amira")},
                       {QStringLiteral("lastname"), QStringLiteral("Ben Salah")},
                       {QStringLiteral("Country"), QStringLiteral("Tunisia")},
                       {QStringLiteral("Branch"), QStringLiteral("IT")},
                       {QStringLiteral("sex"), QStringLiteral("F")}};
    PreferencesStore &prefs = Platform::instance().preferences();
    prefs.setString(QStringLiteral("loggedInUser"), QStringLiteral("amira"));
    prefs.setString(QStringLiteral("currentUserData"),
                    QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

void UiTestHooks::clearSession() {
    PreferencesStore &prefs = Platform::instance().preferences();
    prefs.remove(QStringLiteral("loggedInUser"));
    prefs.remove(QStringLiteral("currentUserData"));
}

void UiTestHooks::loadUser(const QString &role) {
    storeSession(role);
    QCoro::waitFor(AppServices::userProvider().loadCurrentUser());
}

void UiTestHooks::hangSessionCheck() {
    releaseHang();
    m_hang = std::make_unique<SessionCheckRelease>();
    QPointer<SessionCheckRelease> release(m_hang.get());
    AuthWrapper::setSessionCheckForTesting([release] { return hangingCheck(release); });
}

UiTestHooks::~UiTestHooks() {
    releaseHang();
}

void UiTestHooks::releaseHang() {
    // The awaiting check resumes from the event loop, so the object must outlive this call.
    if (m_hang) {
        emit m_hang->released();
        m_hang.release()->deleteLater();
    }
}

QString UiTestHooks::startDirectory(const QString &csv) {
    m_directory = std::make_unique<talvor::test::DirectoryServer>();
    m_directory->serve(200, csv.toUtf8());
    talvor::test::useSettings(QJsonObject{{QStringLiteral("directoryUrl"), m_directory->url().toString()}});
    AppServices::reset();
    return m_directory->url().toString();
}

void UiTestHooks::holdDirectory(bool hold) {
    if (m_directory)
        m_directory->hold(hold);
}

void UiTestHooks::stopDirectory() {
    if (m_directory)
        m_directory->stop();
}

int UiTestHooks::directoryRequests() const {
    return m_directory ? m_directory->hits() : 0;
}

void UiTestHooks::setToday(int year, int month, int day) {
    const QDateTime at(QDate(year, month, day), QTime(10, 30));
    Clock::setForTesting([at] { return at; });
}

void UiTestHooks::setPreference(const QString &key, const QString &value) {
    Platform::instance().preferences().setString(key, value);
}

void UiTestHooks::setGateTimings(int gateWaitMs, int splashFallbackMs) {
    Timings timings = Timings::current();
    timings.gateWait = std::chrono::milliseconds(gateWaitMs);
    timings.splashFallback = std::chrono::milliseconds(splashFallbackMs);
    Timings::set(timings);
}

void UiTestHooks::showMessageWithAction(const QString &text, const QString &actionText) {
    Overlay::instance()->showMessage(text, Overlay::Tone::Success, actionText, [this] { ++m_actionsTaken; });
}

void UiTestHooks::reset() {
    m_actionsTaken = 0;
    Language::instance().reset();
    releaseHang();
    m_directory.reset();
    talvor::test::resetProcess();
}

void UiTestHooks::setLanguage(const QString &tag) {
    if (const std::optional<Language::Code> code = Language::fromTag(tag))
        Language::instance().choose(*code);
}

namespace {
// context -> source -> translation, from one catalogue in the source tree.
QHash<QString, QHash<QString, QString>> readCatalogue(const QString &path) {
    QHash<QString, QHash<QString, QString>> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message") && !numerus)
                out[context].insert(source, translation);
            continue;
        }
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            source.clear();
            translation.clear();
        } else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !numerus)
            translation = xml.readElementText();
    }
    return out;
}
} // namespace

QStringList UiTestHooks::translatedSources(const QStringList &contexts) const {
    const auto french = readCatalogue(QStringLiteral(TALVOR_TRANSLATIONS_DIR "/talvor_fr.ts"));
    const auto arabic = readCatalogue(QStringLiteral(TALVOR_TRANSLATIONS_DIR "/talvor_ar.ts"));
    QSet<QString> sources;
    for (const QString &context : contexts) {
        const QHash<QString, QString> entries = french.value(context);
        const QHash<QString, QString> arabicEntries = arabic.value(context);
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            const QString &source = it.key();
            if (source.contains(QLatin1Char('%')) || source.trimmed().size() < 2)
                continue;
            if (it.value() != source && arabicEntries.value(source) != source)
                sources.insert(source);
        }
    }
    QStringList list(sources.cbegin(), sources.cend());
    list.sort();
    return list;
}

QStringList UiTestHooks::openedUrls() const {
    QStringList out;
    if (auto *fake = dynamic_cast<FakeUrlLauncher *>(&Platform::instance().urlLauncher())) {
        for (const QUrl &url : std::as_const(fake->opened))
            out.append(url.toString());
    }
    return out;
}

void UiTestHooks::clearOpenedUrls() {
    if (auto *fake = dynamic_cast<FakeUrlLauncher *>(&Platform::instance().urlLauncher()))
        fake->opened.clear();
}

void UiTestHooks::startAccessibility() { QAccessible::setActive(true); }

QVariantMap UiTestHooks::accessibleOf(QObject *item) const {
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!iface)
        return {};
    return {{QStringLiteral("name"), iface->text(QAccessible::Name)},
            {QStringLiteral("role"), int(iface->role())},
            {QStringLiteral("focusable"), bool(iface->state().focusable)}};
}

bool UiTestHooks::pressAccessibly(QObject *item) {
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}
