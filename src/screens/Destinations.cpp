#include "Destinations.h"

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

const QString sights = QStringLiteral("Sights");
const QString museums = QStringLiteral("Museums");

} // namespace

namespace Destinations {

const QList<QVariantMap> &recommended() {
    static const QList<QVariantMap> list{
        destination(
            QStringLiteral("Amphitheatre of El Jem"), QStringLiteral("El Jem"), sights, 35.2964, 10.7068,
            QStringLiteral("assets/jem.jpg"), QStringLiteral("Rue de l'Amphithéâtre, El Jem 5160, Tunisia"),
            QStringLiteral("8:00 AM - 7:00 PM (Summer), 8:00 AM - 5:30 PM (Winter)"),
            QStringLiteral("12 TND (includes access to the museum)"), QStringLiteral("https://whc.unesco.org/en/list/38/"),
            QStringLiteral("Built around 238 AD in the Roman town of Thysdrus, the amphitheatre of El Jem could seat "
                           "some 35,000 spectators. It is one of the best-preserved Roman amphitheatres anywhere, "
                           "with its three tiers of arcades and the passages beneath the arena still standing."),
            {QStringLiteral("UNESCO World Heritage Site"), QStringLiteral("One of the largest Roman amphitheaters"),
             QStringLiteral("Well-preserved underground passages"), QStringLiteral("Panoramic views from the top tiers"),
             QStringLiteral("On-site archaeological museum")},
            {QStringLiteral("Visit early morning or late afternoon to avoid the heat"),
             QStringLiteral("Wear comfortable shoes for climbing the steps"),
             QStringLiteral("Allow 1-2 hours for a complete visit"), QStringLiteral("Don't miss the underground passages"),
             QStringLiteral("The museum is included in the ticket price")}),
        destination(
            QStringLiteral("Bardo Museum"), QStringLiteral("Tunis"), museums, 36.8095, 10.1332,
            QStringLiteral("assets/mb.jpg"), QStringLiteral("P7, Tunis 2000, Tunisia"), QStringLiteral("9:00 AM - 5:00 PM"),
            QStringLiteral("12 TND"), QStringLiteral("https://en.wikipedia.org/wiki/Bardo_National_Museum_(Tunis)"),
            QStringLiteral("Housed in a nineteenth-century palace of the beys, the Bardo National Museum holds one of "
                           "the largest collections of Roman mosaics in the world. Its halls follow Tunisia from "
                           "Punic and Roman times to the Islamic period, from the mosaic of Virgil to the finds of "
                           "the Mahdia shipwreck."),
            {QStringLiteral("Roman Mosaics"), QStringLiteral("Virgil Mosaic"), QStringLiteral("Mahdia Shipwreck Finds"),
             QStringLiteral("Palace of the Beys")},
            {QStringLiteral("Plan at least two hours for the main galleries"),
             QStringLiteral("Bring your passport for the security check"),
             QStringLiteral("Photos without flash are usually allowed"),
             QStringLiteral("Visit on a weekday morning for quieter halls")}),
        destination(
            QStringLiteral("Military Museum"), QStringLiteral("Tunis"), museums, 36.8065, 10.1815,
            QStringLiteral("assets/mm.jpg"), QStringLiteral("Avenue de la République, Tunis"),
            QStringLiteral("9:00 AM - 4:00 PM"), QStringLiteral("Free"), QString(),
            QStringLiteral("The Military Museum traces the military history of Tunisia from antiquity to "
                           "independence. Weapons, uniforms, maps and models recall the armies that crossed the "
                           "country, from the Punic Wars to the twentieth century."),
            {QStringLiteral("Historic Weapons"), QStringLiteral("Uniforms and Medals"), QStringLiteral("Battle Models"),
             QStringLiteral("Independence Gallery")},
            {QStringLiteral("Check the opening days before you go"),
             QStringLiteral("Captions are mostly in Arabic and French"),
             QStringLiteral("Photography may be restricted in some rooms"),
             QStringLiteral("Allow about an hour for the visit")}),
        destination(
            QStringLiteral("Archeologic site of Carthage"), QStringLiteral("Carthage"), sights, 36.8529, 10.3233,
            QStringLiteral("assets/sa.jpg"), QStringLiteral("Carthage, Tunisia"), QStringLiteral("8:30 AM - 6:00 PM"),
            QStringLiteral("15 TND"), QStringLiteral("https://whc.unesco.org/en/list/37/"),
            QStringLiteral("Founded by Phoenicians from Tyre in the ninth century BC, Carthage ruled a trading empire "
                           "until Rome destroyed it in 146 BC and rebuilt it as a Roman capital. Its ruins, spread "
                           "between the villas of a quiet suburb and the sea, are a UNESCO World Heritage Site."),
            {QStringLiteral("Antonine Baths"), QStringLiteral("Punic Ports"), QStringLiteral("Byrsa Hill"),
             QStringLiteral("Roman Villas"), QStringLiteral("Tophet of Salammbô")},
            {QStringLiteral("One ticket covers several sites: keep it with you"),
             QStringLiteral("Take the TGM train between the Carthage stations"),
             QStringLiteral("Bring water and a hat: there is little shade"),
             QStringLiteral("Start at the Antonine Baths by the sea")}),
    };
    return list;
}

const QList<QVariantMap> &top() {
    static const QList<QVariantMap> list{
        destination(
            QStringLiteral("Sidi Bou Said"), QStringLiteral("Tunis"), sights, 36.8711, 10.3414,
            QStringLiteral("assets/sbs.jpg"), QStringLiteral("Sidi Bou Said, Tunisia"), QStringLiteral("Always open"),
            QStringLiteral("Free"), QString(),
            QStringLiteral("On a cliff above the Gulf of Tunis, Sidi Bou Said is known for its white houses with blue "
                           "doors and window grilles. Its steep cobbled lanes, cafés and galleries have drawn "
                           "painters and writers for more than a century."),
            {QStringLiteral("Blue and White Houses"), QStringLiteral("Café des Délices"), QStringLiteral("Sea Views"),
             QStringLiteral("Art Galleries"), QStringLiteral("Ennejma Ezzahra Palace")},
            {QStringLiteral("Visit during sunset for best photos"),
             QStringLiteral("Try a bambalouni doughnut from a street stall"),
             QStringLiteral("Wear shoes that grip on the cobbles"), QStringLiteral("Come early to avoid the crowds")}),
        destination(
            QStringLiteral("Djerba"), QStringLiteral("South"), sights, 33.8075, 10.8451,
            QStringLiteral("assets/jerba.jpg"), QStringLiteral("Djerba Island, Tunisia"), QStringLiteral("Always open"),
            QStringLiteral("Free"), QString(),
            QStringLiteral("Djerba, the largest island of North Africa, is joined to the mainland by an ancient "
                           "causeway and by ferries. It is known for its sandy beaches, the souks of Houmt Souk, "
                           "the El Ghriba synagogue and the street art of Erriadh."),
            {QStringLiteral("Sandy Beaches"), QStringLiteral("Houmt Souk"), QStringLiteral("El Ghriba Synagogue"),
             QStringLiteral("Street Art of Erriadh"), QStringLiteral("Guellala Pottery")},
            {QStringLiteral("Rent a bike or a scooter to explore the island"),
             QStringLiteral("Bargain gently in the souks"), QStringLiteral("Dress modestly when visiting El Ghriba"),
             QStringLiteral("Try grilled fish in the harbour restaurants")}),
        destination(
            QStringLiteral("Dougga"), QStringLiteral("North West"), sights, 36.4228, 9.2183,
            QStringLiteral("assets/dougga.jpg"), QStringLiteral("Dougga, Tunisia"), QStringLiteral("8:00 AM - 6:00 PM"),
            QStringLiteral("10 TND"), QStringLiteral("https://whc.unesco.org/en/list/794/"),
            QStringLiteral("Dougga, the ancient Thugga, is the best-preserved Roman town of North Africa. On a "
                           "hillside above a fertile plain stand its Capitol, theatre, temples, baths and houses, "
                           "with a rare Libyco-Punic mausoleum below them."),
            {QStringLiteral("Roman Capitol"), QStringLiteral("Ancient Theatre"),
             QStringLiteral("Libyco-Punic Mausoleum"), QStringLiteral("Temple of Caelestis"),
             QStringLiteral("Olive Groves")},
            {QStringLiteral("Wear sturdy shoes on the uneven paving"),
             QStringLiteral("Visit in the morning, when it is cooler"),
             QStringLiteral("Bring water: there are few shops nearby"),
             QStringLiteral("Combine it with a stop in Testour")}),
        destination(
            QStringLiteral("Tozeur"), QStringLiteral("South West"), sights, 33.9197, 8.1335,
            QStringLiteral("assets/tozeur.png"), QStringLiteral("Tozeur, Tunisia"), QStringLiteral("Always open"),
            QStringLiteral("Free"), QString(),
            QStringLiteral("Tozeur is an oasis town on the edge of the Chott el Djerid, a vast salt lake. Its old "
                           "quarter of Ouled El Hadef is built of patterned yellow brick, and its palm groves hold "
                           "hundreds of thousands of date palms."),
            {QStringLiteral("Palm Groves"), QStringLiteral("Ouled El Hadef"), QStringLiteral("Chott el Djerid"),
             QStringLiteral("Mountain Oases"), QStringLiteral("Deglet Nour Dates")},
            {QStringLiteral("See the salt lake at sunrise"),
             QStringLiteral("Take a carriage ride through the palm groves"),
             QStringLiteral("Carry water and sun protection"), QStringLiteral("Taste fresh dates at the market")}),
    };
    return list;
}

const QStringList &categoryChips() {
    static const QStringList chips{showAll, QStringLiteral("Sights"), QStringLiteral("Museums"),
                                   QStringLiteral("Entertainment"), QStringLiteral("Night Clubs")};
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
            if (searchable(d.value(QLatin1String(key)).toString()).contains(wanted)) {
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
