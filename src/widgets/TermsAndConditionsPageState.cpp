#include "TermsAndConditionsPageState.h"

#include "Clock.h"
#include "Language.h"
#include "Platform.h"

#include <QColor>

TermsAndConditionsPageState::TermsAndConditionsPageState(QObject *parent)
    : ScreenState(parent)
    , m_terms({QStringLiteral("number"), QStringLiteral("title"), QStringLiteral("content")}) {
    // Near-black status bar with light icons while the page is up.
    Platform::instance().systemUi().setSystemBarColors(QColor(0x10, 0x10, 0x10), true,
                                                       QColor(0x10, 0x10, 0x10), true);
    const QDate today = Clock::now().date();
    m_today = today;
    connect(&Language::instance(), &Language::changed, this, &TermsAndConditionsPageState::textsChanged);
    m_footer = QStringLiteral("\u00A9 %1 Talvor").arg(today.year());
    m_terms.setRecords(termItems());
}

QString TermsAndConditionsPageState::lastUpdated() const {
    //: %1/%2/%3: day, month and year of the date, without leading zeros.
    return tr("Last Updated: %1/%2/%3").arg(m_today.day()).arg(m_today.month()).arg(m_today.year());
}

QVariantMap TermsAndConditionsPageState::_buildTermItem(const QString &number, const QString &title,
                                                        const QString &content) {
    return {{QStringLiteral("number"), number},
            {QStringLiteral("title"), title},
            {QStringLiteral("content"), content}};
}

QList<QVariantMap> TermsAndConditionsPageState::termItems() {
    return {
        _buildTermItem(
            QStringLiteral("1"), QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","Acceptance of Terms")),
            QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","By accessing or using Talvor, you agree to be bound by these Terms. If you "
                           "disagree, please refrain from using our services."))),
        _buildTermItem(
            QStringLiteral("2"), QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","Account Responsibility")),
            QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","You are responsible for maintaining the confidentiality of your account "
                           "credentials and for all activities under your account."))),
        _buildTermItem(QStringLiteral("3"), QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","Data Privacy")),
                       QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","We collect necessary data to provide and improve our services. Your "
                                      "information is protected as outlined in our Privacy Policy."))),
        _buildTermItem(
            QStringLiteral("4"), QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","Proper Use")),
            QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","Talvor is intended for industrial and monitoring purposes only. Any misuse or "
                           "unauthorized access is strictly prohibited."))),
        _buildTermItem(
            QStringLiteral("5"), QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","Intellectual Property")),
            QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","All content, features, and functionality are the exclusive property of Talvor "
                           "and protected by copyright laws."))),
        _buildTermItem(
            QStringLiteral("6"), QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","Service Modifications")),
            QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","We reserve the right to modify or discontinue services at any time without "
                           "prior notice."))),
        _buildTermItem(
            QStringLiteral("7"), QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","Termination")),
            QStringLiteral(QT_TRANSLATE_NOOP("TermsAndConditionsPageState","We may suspend or terminate accounts that violate these Terms or engage in "
                           "harmful activities."))),
    };
}
