#include "ScreenId.h"

#include <QMetaEnum>

namespace {
// Where each screen's view lives (the folder of the source tree, which the resource path keeps).
const char *areaOf(ScreenId::Id id) {
    switch (id) {
    case ScreenId::AuthWrapper:
        return "services";
    case ScreenId::SchedulePage:
    case ScreenId::TunisiaGuidePage:
    case ScreenId::TermsAndConditionsPage:
    case ScreenId::EventPage:
        return "widgets";
    case ScreenId::MainMenuScreen:
    case ScreenId::GameScreen:
    case ScreenId::GuessWord:
    case ScreenId::WordScramble:
    case ScreenId::CulinaryChallengeScreen:
    case ScreenId::LeaderboardScreen:
        return "game";
    case ScreenId::LoginScreen:
    case ScreenId::HomeScreen:
    case ScreenId::TravelHomePage:
    case ScreenId::ContactsScreen:
    case ScreenId::ProfileScreen:
    case ScreenId::InboxScreen:
    case ScreenId::NotificationsWidget:
    case ScreenId::DestinationDetailPage:
    case ScreenId::ContactDetailsPage:
        return "screens";
    }
    return "screens";
}
} // namespace

QString ScreenId::name(Id id) {
    return QString::fromLatin1(QMetaEnum::fromType<Id>().valueToKey(id));
}

QUrl ScreenId::url(Id id) {
    return QUrl(QStringLiteral("qrc:/Talvor/%1/%2.qml").arg(QLatin1String(areaOf(id)), name(id)));
}

QList<ScreenId::Id> ScreenId::all() {
    QList<Id> ids;
    const QMetaEnum meta = QMetaEnum::fromType<Id>();
    for (int i = 0; i < meta.keyCount(); ++i)
        ids.append(Id(meta.value(i)));
    return ids;
}
