#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

class PreferencesStore;

// The language the app speaks: English (the source texts), French or Arabic. The choice is the
// device's own ("app_language"); without one, the system's language decides. Changing it installs
// the catalogue, the locale dates and numbers are written in, and the layout direction (Arabic is
// written right to left) at once; views retranslate on `changed`.
class Language : public QObject {
    Q_OBJECT

public:
    enum Code { English, French, Arabic };
    Q_ENUM(Code)

    static Language &instance();

    // The language in force and its short name ("en", "fr", "ar").
    Code current() const { return m_current; }
    static QString tag(Code code);
    static std::optional<Code> fromTag(const QString &tag);
    // The languages offered, each named in itself: "English", "Français", "العربية".
    static QStringList tags();
    static QString nativeName(Code code);

    // The locale texts are formatted in: en_US for English (so English texts stay as they always
    // were), fr_TN and ar_TN as written in Tunisia (Tunisian month names, digits 0–9).
    static QLocale localeOf(Code code);
    QLocale locale() const { return localeOf(m_current); }
    bool rightToLeft() const { return m_current == Arabic; }

    // The stored choice, else the system's first language among French and Arabic, else English.
    // Installs it (call once the application object exists).
    void start(PreferencesStore &preferences, const QStringList &systemLanguages = QLocale::system().uiLanguages());
    // Installs and keeps `code`; nothing happens when it is already the language.
    void choose(Code code);

    // Which language a list of system languages ("fr-FR", "ar_TN", "en-US", …) asks for.
    static Code fromSystem(const QStringList &systemLanguages);

    // Back to English with no stored choice linked (a fresh process, for tests).
    void reset();

signals:
    void changed();

private:
    Language() = default;
    void install(Code code);

    Code m_current = English;
    PreferencesStore *m_preferences = nullptr;
    std::unique_ptr<QTranslator> m_translator;
};
