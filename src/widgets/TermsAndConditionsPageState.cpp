#include "TermsAndConditionsPageState.h"

#include "Clock.h"
#include "Platform.h"

#include <QColor>

TermsAndConditionsPageState::TermsAndConditionsPageState(QObject *parent)
    : ScreenState(parent)
    , m_terms({QStringLiteral("number"), QStringLiteral("title"), QStringLiteral("content")}) {
    // Near-black status bar with light icons while the page is up.
    Platform::instance().systemUi().setSystemBarColors(QColor(0x10, 0x10, 0x10), true,
                                                       QColor(0x10, 0x10, 0x10), true);
    const QDate today = Clock::now().date();
    m_lastUpdated =
        QStringLiteral("Last Updated: %1/%2/%3").arg(today.day()).arg(today.month()).arg(today.year());
    m_footer = QStringLiteral("\u00A9 %1 Talvor").arg(today.year());
    m_terms.setRecords(termItems());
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
            QStringLiteral("1"), QStringLiteral("Acceptance of Terms"),
            QStringLiteral("By accessing or using Talvor, you agree to be bound by these Terms. If you "
                           "disagree, please refrain from using our services.")),
        _buildTermItem(
            QStringLiteral("2"), QStringLiteral("Account Responsibility"),
            QStringLiteral("You are responsible for maintaining the confidentiality of your account "
                           "credentials and for all activities under your account.")),
        _buildTermItem(QStringLiteral("3"), QStringLiteral("Data Privacy"),
                       QStringLiteral("We collect necessary data to provide and improve our services. Your "
                                      "information is protected as outlined in our Privacy Policy.")),
        _buildTermItem(
            QStringLiteral("4"), QStringLiteral("Proper Use"),
            QStringLiteral("Talvor is intended for industrial and monitoring purposes only. Any misuse or "
                           "unauthorized access is strictly prohibited.")),
        _buildTermItem(
            QStringLiteral("5"), QStringLiteral("Intellectual Property"),
            QStringLiteral("All content, features, and functionality are the exclusive property of Talvor "
                           "and protected by copyright laws.")),
        _buildTermItem(
            QStringLiteral("6"), QStringLiteral("Service Modifications"),
            QStringLiteral("We reserve the right to modify or discontinue services at any time without "
                           "prior notice.")),
        _buildTermItem(
            QStringLiteral("7"), QStringLiteral("Termination"),
            QStringLiteral("We may suspend or terminate accounts that violate these Terms or engage in "
                           "harmful activities.")),
    };
}
