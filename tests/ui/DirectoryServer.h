#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A user directory on 127.0.0.1 (any free port) serving one CSV body. It can hold its answers back
// until released, to see what a screen shows while a login waits.
class DirectoryServer : public QObject {
    Q_OBJECT

public:
    explicit DirectoryServer(QObject *parent = nullptr)
        : QObject(parent) {
        connect(&m_server, &QTcpServer::newConnection, this, &DirectoryServer::accept);
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/pub?gid=0&single=true&output=csv")
                        .arg(m_server.serverPort()));
    }
    void setBody(const QByteArray &body) { m_body = body; }
    int requests() const { return m_requests; }
    void close() { m_server.close(); }
    void setHolding(bool hold) {
        m_holding = hold;
        if (!hold) {
            const auto waiting = m_waiting;
            m_waiting.clear();
            for (const QPointer<QTcpSocket> &socket : waiting)
                if (socket)
                    answer(socket);
        }
    }

private:
    void accept() {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_pending[socket] += socket->readAll();
                if (!m_pending[socket].contains("\r\n\r\n"))
                    return;
                m_pending.remove(socket);
                ++m_requests;
                if (m_holding)
                    m_waiting.append(socket);
                else
                    answer(socket);
            });
        }
    }

    void answer(QTcpSocket *socket) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/csv; charset=utf-8\r\nConnection: close\r\n"
                      "Content-Length: " +
                      QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_body;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<QPointer<QTcpSocket>> m_waiting;
    bool m_holding = false;
    int m_requests = 0;
};
