#pragma once

#include "ScreenState.h"

#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// The detail page of one destination: everything the catalogue knows about it, the links to its
// web page and to directions, and sharing. Built from the destination record alone; a record that
// lacks something shows the rest.
class DestinationDetailPageState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(QString title READ title NOTIFY destinationChanged)
    Q_PROPERTY(QString location READ location NOTIFY destinationChanged)
    // qrc: address of the picture, empty when the record names none.
    Q_PROPERTY(QUrl picture READ picture NOTIFY destinationChanged)
    Q_PROPERTY(QString openingHours READ openingHours NOTIFY destinationChanged)
    Q_PROPERTY(QString entranceFee READ entranceFee NOTIFY destinationChanged)
    Q_PROPERTY(QString category READ category NOTIFY destinationChanged)
    Q_PROPERTY(QString longDescription READ longDescription NOTIFY destinationChanged)
    Q_PROPERTY(QStringList highlights READ highlights NOTIFY destinationChanged)
    Q_PROPERTY(QStringList tips READ tips NOTIFY destinationChanged)
    Q_PROPERTY(QString address READ address NOTIFY destinationChanged)
    Q_PROPERTY(QString website READ website NOTIFY destinationChanged)
    Q_PROPERTY(bool hasCoordinates READ hasCoordinates NOTIFY destinationChanged)
    Q_PROPERTY(double latitude READ latitude NOTIFY destinationChanged)
    Q_PROPERTY(double longitude READ longitude NOTIFY destinationChanged)

public:
    explicit DestinationDetailPageState(QObject *parent = nullptr);

    QVariantMap destination() const { return m_destination; }
    void setDestination(const QVariantMap &destination);

    QString title() const { return text("title"); }
    QString location() const { return text("location"); }
    QUrl picture() const;
    QString openingHours() const { return text("openingHours"); }
    QString entranceFee() const { return text("entranceFee"); }
    QString category() const { return text("category"); }
    QString longDescription() const { return text("longDescription"); }
    QStringList highlights() const { return list("highlights"); }
    QStringList tips() const { return list("tips"); }
    QString address() const { return text("address"); }
    QString website() const { return text("website"); }
    bool hasCoordinates() const { return m_hasCoordinates; }
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }

    // The directions link: the directions service, "/maps/dir/", and the destination's latitude
    // and longitude in their shortest form. Empty without the setting or the coordinates.
    QUrl directionsUrl() const;
    // "Check out <title> in <location>, Tunisia!"
    QString shareText() const;

    Q_INVOKABLE void _launchUrl(const QString &address);
    Q_INVOKABLE void _openInMaps();
    // Puts the share text on the clipboard (desktops have no share sheet) and says so.
    Q_INVOKABLE void _shareDestination();

signals:
    void destinationChanged();

private:
    QString text(const char *key) const;
    QStringList list(const char *key) const;

    QVariantMap m_destination;
    bool m_hasCoordinates = false;
    double m_latitude = 0;
    double m_longitude = 0;
};
