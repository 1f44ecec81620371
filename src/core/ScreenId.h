#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Every screen the navigation can show, by name, and the one table that says which QML file draws
// each. QML names them as ScreenId.HomeScreen, C++ as ScreenId::HomeScreen.
class ScreenId : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScreenId only names screens")

public:
    enum Id : int {
        AuthWrapper,
        LoginScreen,
        HomeScreen,
        TermsAndConditionsPage,
        // The home's tab pages.
        SchedulePage,
        TravelHomePage,
        ContactsScreen,
        ProfileScreen,
        InboxScreen,
        // Opened from the schedule's header.
        NotificationsWidget,
        TunisiaGuidePage,
        MainMenuScreen,
        // Opened from the tab pages and the games book.
        DestinationDetailPage,
        ContactDetailsPage,
        GameScreen,
        GuessWord,
        WordScramble,
        CulinaryChallengeScreen,
        LeaderboardScreen,
        // Opened from a card of the schedule (and from another event's page).
        EventPage,
    };
    Q_ENUM(Id)

    // qrc:/Talvor/<area>/<name>.qml of the screen.
    static QUrl url(Id id);
    // Every screen, in the order above.
    static QList<Id> all();
    static QString name(Id id);
};
