#include "Destinations.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QVariantMap destination(const QString &title, const QString &location, const QString &category, double latitude,
                        double longitude, const QString &image, const QString &address, const QString &openingHours,
                        const QString &entranceFee, const QString &website, const QString &longDescription,
                        const QStringList &highlights, const QStringList &tips) {
    return {{QStringLiteral("title"), title},
            {QStringLiteral("location"), location},
            {QStringLiteral("image"), image},
            {QStringLiteral("category"), category},
            {QStringLiteral("longDescription"), longDescription},
            {QStringLiteral("coordinates"), QVariantList{latitude, longitude}},
            {QStringLiteral("address"), address},
            {QStringLiteral("openingHours"), openingHours},
            {QStringLiteral("entranceFee"), entranceFee},
            {QStringLiteral("website"), website},
            {QStringLiteral("highlights"), highlights},
            {QStringLiteral("tips"), tips}};
}

const QString sights = QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Sights"));
const QString museums = QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Museums"));

} // namespace

namespace Destinations {

const QList<QVariantMap> &recommended() {
    static const QList<QVariantMap> list{
        destination(
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Amphitheatre of El Jem")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "El Jem")), sights, 35.2964, 10.7068,
            QStringLiteral("assets/jem.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Rue de l'Amphithéâtre, El Jem 5160, Tunisia")),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "8:00 AM - 7:00 PM (Summer), 8:00 AM - 5:30 PM (Winter)")),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "12 TND (includes access to the museum)")), QStringLiteral("https://whc.unesco.org/en/list/38/"),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Built around 238 AD in the Roman town of Thysdrus, the amphitheatre of El Jem could seat "
                           "some 35,000 spectators. It is one of the best-preserved Roman amphitheatres anywhere, "
                           "with its three tiers of arcades and the passages beneath the arena still standing.")),
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "UNESCO World Heritage Site")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "One of the largest Roman amphitheaters")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Well-preserved underground passages")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Panoramic views from the top tiers")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "On-site archaeological museum"))},
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Visit early morning or late afternoon to avoid the heat")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Wear comfortable shoes for climbing the steps")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Allow 1-2 hours for a complete visit")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Don't miss the underground passages")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "The museum is included in the ticket price"))}),
        destination(
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Bardo Museum")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Tunis")), museums, 36.8095, 10.1332,
            QStringLiteral("assets/mb.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "P7, Tunis 2000, Tunisia")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "9:00 AM - 5:00 PM")),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "12 TND")), QStringLiteral("https://en.wikipedia.org/wiki/Bardo_National_Museum_(Tunis)"),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Housed in a nineteenth-century palace of the beys, the Bardo National Museum holds one of "
                           "the largest collections of Roman mosaics in the world. Its halls follow Tunisia from "
                           "Punic and Roman times to the Islamic period, from the mosaic of Virgil to the finds of "
                           "the Mahdia shipwreck.")),
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Roman Mosaics")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Virgil Mosaic")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Mahdia Shipwreck Finds")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Palace of the Beys"))},
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Plan at least two hours for the main galleries")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Bring your passport for the security check")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Photos without flash are usually allowed")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Visit on a weekday morning for quieter halls"))}),
        destination(
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Military Museum")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Tunis")), museums, 36.8065, 10.1815,
            QStringLiteral("assets/mm.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Avenue de la République, Tunis")),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "9:00 AM - 4:00 PM")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Free")), QString(),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "The Military Museum traces the military history of Tunisia from antiquity to "
                           "independence. Weapons, uniforms, maps and models recall the armies that crossed the "
                           "country, from the Punic Wars to the twentieth century.")),
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Historic Weapons")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Uniforms and Medals")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Battle Models")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Independence Gallery"))},
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Check the opening days before you go")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Captions are mostly in Arabic and French")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Photography may be restricted in some rooms")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Allow about an hour for the visit"))}),
        destination(
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Archeologic site of Carthage")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Carthage")), sights, 36.8529, 10.3233,
            QStringLiteral("assets/sa.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Carthage, Tunisia")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "8:30 AM - 6:00 PM")),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "15 TND")), QStringLiteral("https://whc.unesco.org/en/list/37/"),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Founded by Phoenicians from Tyre in the ninth century BC, Carthage ruled a trading empire "
                           "until Rome destroyed it in 146 BC and rebuilt it as a Roman capital. Its ruins, spread "
                           "between the villas of a quiet suburb and the sea, are a UNESCO World Heritage Site.")),
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Antonine Baths")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Punic Ports")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Byrsa Hill")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Roman Villas")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Tophet of Salammbô"))},
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "One ticket covers several sites: keep it with you")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Take the TGM train between the Carthage stations")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Bring water and a hat: there is little shade")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Start at the Antonine Baths by the sea"))}),
    };
    return list;
}

const QList<QVariantMap> &top() {
    static const QList<QVariantMap> list{
        destination(
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Sidi Bou Said")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Tunis")), sights, 36.8711, 10.3414,
            QStringLiteral("assets/sbs.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Sidi Bou Said, Tunisia")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Always open")),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Free")), QString(),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "On a cliff above the Gulf of Tunis, Sidi Bou Said is known for its white houses with blue "
                           "doors and window grilles. Its steep cobbled lanes, cafés and galleries have drawn "
                           "painters and writers for more than a century.")),
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Blue and White Houses")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Café des Délices")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Sea Views")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Art Galleries")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Ennejma Ezzahra Palace"))},
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Visit during sunset for best photos")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Try a bambalouni doughnut from a street stall")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Wear shoes that grip on the cobbles")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Come early to avoid the crowds"))}),
        destination(
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Djerba")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "South")), sights, 33.8075, 10.8451,
            QStringLiteral("assets/jerba.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Djerba Island, Tunisia")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Always open")),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Free")), QString(),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Djerba, the largest island of North Africa, is joined to the mainland by an ancient "
                           "causeway and by ferries. It is known for its sandy beaches, the souks of Houmt Souk, "
                           "the El Ghriba synagogue and the street art of Erriadh.")),
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Sandy Beaches")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Houmt Souk")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "El Ghriba Synagogue")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Street Art of Erriadh")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Guellala Pottery"))},
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Rent a bike or a scooter to explore the island")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Bargain gently in the souks")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Dress modestly when visiting El Ghriba")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Try grilled fish in the harbour restaurants"))}),
        destination(
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Dougga")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "North West")), sights, 36.4228, 9.2183,
            QStringLiteral("assets/dougga.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Dougga, Tunisia")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "8:00 AM - 6:00 PM")),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "10 TND")), QStringLiteral("https://whc.unesco.org/en/list/794/"),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Dougga, the ancient Thugga, is the best-preserved Roman town of North Africa. On a "
                           "hillside above a fertile plain stand its Capitol, theatre, temples, baths and houses, "
                           "with a rare Libyco-Punic mausoleum below them.")),
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Roman Capitol")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Ancient Theatre")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Libyco-Punic Mausoleum")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Temple of Caelestis")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Olive Groves"))},
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Wear sturdy shoes on the uneven paving")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Visit in the morning, when it is cooler")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Bring water: there are few shops nearby")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Combine it with a stop in Testour"))}),
        destination(
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Tozeur")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "South West")), sights, 33.9197, 8.1335,
            QStringLiteral("assets/tozeur.png"), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Tozeur, Tunisia")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Always open")),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Free")), QString(),
            QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Tozeur is an oasis town on the edge of the Chott el Djerid, a vast salt lake. Its old "
                           "quarter of Ouled El Hadef is built of patterned yellow brick, and its palm groves hold "
                           "hundreds of thousands of date palms.")),
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Palm Groves")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Ouled El Hadef")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Chott el Djerid")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Mountain Oases")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Deglet Nour Dates"))},
            {QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "See the salt lake at sunrise")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Take a carriage ride through the palm groves")),
             QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Carry water and sun protection")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Taste fresh dates at the market"))}),
    };
    return list;
}

const QStringList &categoryChips() {
    static const QStringList chips{showAll, QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Sights")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Museums")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Entertainment")), QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Night Clubs"))};
    return chips;
}

QList<QVariantMap> filteredByCategory(const QList<QVariantMap> &destinations, const QString &category) {
    if (category == showAll)
        return destinations;
    QList<QVariantMap> out;
    for (const QVariantMap &d : destinations)
        if (d.value(QStringLiteral("category")).toString() == category)
            out.append(d);
    return out;
}

QString shown(const QString &text) {
    return text.isEmpty() ? text : QCoreApplication::translate("Destinations", text.toUtf8().constData());
}

QString searchable(const QString &text) {
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD))
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing)
            out.append(c);
    return out.toCaseFolded();
}

QList<QVariantMap> filteredBySearch(const QList<QVariantMap> &destinations, const QString &search) {
    // Blanks typed around a word do not hide everything.
    const QString wanted = searchable(search.trimmed());
    if (wanted.isEmpty())
        return destinations;
    QList<QVariantMap> out;
    for (const QVariantMap &d : destinations) {
        for (const char *key : {"title", "location", "category"}) {
            // Found by the text as shown in the app's language or by its English one.
            const QString text = d.value(QLatin1String(key)).toString();
            if (searchable(text).contains(wanted) || searchable(shown(text)).contains(wanted)) {
                out.append(d);
                break;
            }
        }
    }
    return out;
}

QString iconFor(const QString &category) {
    if (category == QLatin1String("Museums"))
        return QStringLiteral("museum");
    if (category == QLatin1String("Sights"))
        return QStringLiteral("landscape");
    if (category == QLatin1String("Entertainment"))
        return QStringLiteral("music_note");
    if (category == QLatin1String("Night Clubs"))
        return QStringLiteral("nightlife");
    return QStringLiteral("place");
}

} // namespace Destinations
