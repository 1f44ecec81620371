#include "Language.h"

#include "Logging.h"
#include "Plural.h"
#include "PreferencesStore.h"
#include "ProcessState.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

namespace {
const QString kLanguageKey = QStringLiteral("app_language");

Language *s_instance = nullptr;

void resetLanguage() {
    if (s_instance)
        s_instance->reset();
}
const bool registered = ProcessState::add("language", &resetLanguage);
} // namespace

Language &Language::instance() {
    static Language language;
    s_instance = &language;
    return language;
}

QString Language::tag(Code code) {
    switch (code) {
    case French:
        return QStringLiteral("fr");
    case Arabic:
        return QStringLiteral("ar");
    case English:
        break;
    }
    return QStringLiteral("en");
}

std::optional<Language::Code> Language::fromTag(const QString &tag) {
    for (Code code : {English, French, Arabic})
        if (Language::tag(code) == tag)
            return code;
    return std::nullopt;
}

QStringList Language::tags() { return {tag(English), tag(French), tag(Arabic)}; }

QString Language::nativeName(Code code) {
    switch (code) {
    case French:
        return QStringLiteral("Français");
    case Arabic:
        return QStringLiteral("العربية");
    case English:
        break;
    }
    return QStringLiteral("English");
}

QLocale Language::localeOf(Code code) {
    switch (code) {
    case French:
        return QLocale(QLocale::French, QLocale::Tunisia);
    case Arabic:
        return QLocale(QLocale::Arabic, QLocale::Tunisia);
    case English:
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

Language::Code Language::fromSystem(const QStringList &systemLanguages) {
    for (const QString &language : systemLanguages) {
        const QString primary = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (primary == QLatin1String("fr"))
            return French;
        if (primary == QLatin1String("ar"))
            return Arabic;
        if (primary == QLatin1String("en"))
            return English;
    }
    return English;
}

void Language::start(PreferencesStore &preferences, const QStringList &systemLanguages) {
    m_preferences = &preferences;
    // A stored value that is no language of the app (hostile or from a later version) is ignored.
    const std::optional<Code> stored = fromTag(preferences.getString(kLanguageKey).value_or(QString()));
    install(stored.value_or(fromSystem(systemLanguages)));
}

void Language::choose(Code code) {
    if (m_preferences && m_preferences->getString(kLanguageKey) != tag(code))
        m_preferences->setString(kLanguageKey, tag(code));
    if (code == m_current && (code == English || m_translator))
        return;
    install(code);
}

void Language::reset() {
    m_preferences = nullptr;
    if (m_current != English)
        install(English);
}

void Language::install(Code code) {
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    // English is the source text; its plural forms are always installed beneath the others.
    SourcePlurals::install();
    if (code != English) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = QStringLiteral(":/i18n/talvor_%1.qm").arg(tag(code));
        if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
            m_translator = std::move(translator);
        else
            qCWarning(lcUi).noquote() << "The catalogue" << file << "could not be loaded; texts stay English";
    }
    m_current = code;
    QLocale::setDefault(localeOf(code));
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(code == Arabic ? Qt::RightToLeft : Qt::LeftToRight);
    emit changed();
}
