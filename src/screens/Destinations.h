#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariantMap>

// The tourism catalogue: eight places to visit in Tunisia, built into the app. A destination is a
// map with the texts "title", "location", "image", "category", "longDescription", "address",
// "openingHours", "entranceFee" and "website", the lists of texts "highlights" and "tips", and
// "coordinates", a list of latitude and longitude in degrees.
namespace Destinations {

// The recommended strip's four, then the top strip's four.
const QList<QVariantMap> &recommended();
const QList<QVariantMap> &top();

// The category chips, in order; the first shows every recommended destination.
const QStringList &categoryChips();
inline const QString showAll = QStringLiteral(QT_TRANSLATE_NOOP("Destinations", "Show All"));
// A text of the catalogue as shown: in the app's language (the texts of the table are English, the
// "Destinations" context's sources; the view translates them with qsTranslate as it draws).
QString shown(const QString &text);

// The recommended destinations whose "category" equals `category` exactly (all of them for
// "Show All").
QList<QVariantMap> filteredByCategory(const QList<QVariantMap> &destinations, const QString &category);
// The destinations whose title, location or category contains `search`, ignoring letter case and
// accents ("jem" finds "El Jem", "gabes" finds "Gabès"); an empty search keeps them all.
QList<QVariantMap> filteredBySearch(const QList<QVariantMap> &destinations, const QString &search);
// Lower-case letters without their accents, for searching.
QString searchable(const QString &text);

// The icon (a name of the standard icon set) of a top-destination card.
QString iconFor(const QString &category);

} // namespace Destinations
