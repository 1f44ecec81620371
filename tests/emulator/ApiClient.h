// A blocking HTTP client for the emulator's API with a bearer token of the test account.
#pragma once

#include "EmulatorProcess.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <ostream>

struct Reply {
    int status = 0;
    QJsonObject json;
    std::string body;
    std::string contentType;
    std::string location;
    std::string retryAfter;
};

inline std::ostream &operator<<(std::ostream &os, const QJsonValue &v) {
    return os << QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
}

inline std::string compact(const QJsonValue &v) {
    const std::string s = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
    return s.substr(1, s.size() - 2);
}

// The range as it goes into a URL path: every reserved character percent-encoded.
inline std::string enc(const QString &range) {
    return QUrl::toPercentEncoding(range).toStdString();
}

class ApiClient {
public:
    explicit ApiClient(const talvor::test::EmulatorProcess &emu, QString token = {})
        : m_emu(emu)
        , m_http("127.0.0.1", emu.port())
        , m_token(token.isEmpty() ? emu.accessToken() : token) {
        m_http.set_read_timeout(60, 0);
        m_http.set_connection_timeout(30, 0);
        m_http.set_tcp_nodelay(true);
    }

    std::string sheet(const std::string &tail = {}) const {
        return "/v4/spreadsheets/" + m_emu.spreadsheetId().toStdString() + tail;
    }

    Reply get(const std::string &path) { return wrap(m_http.Get(path, headers())); }
    Reply post(const std::string &path, const QJsonObject &body) {
        return wrap(
            m_http.Post(path, headers(), QJsonDocument(body).toJson().toStdString(), "application/json"));
    }
    Reply put(const std::string &path, const QJsonObject &body) {
        return wrap(
            m_http.Put(path, headers(), QJsonDocument(body).toJson().toStdString(), "application/json"));
    }

    // Any request, with the body sent as is under the given content type.
    Reply send(const std::string &method, const std::string &path, const std::string &body = {},
               const std::string &contentType = "application/json", const httplib::Headers &extra = {}) {
        httplib::Headers h = headers();
        h.insert(extra.begin(), extra.end());
        if (method == "GET")
            return wrap(m_http.Get(path, h));
        if (method == "PUT")
            return wrap(m_http.Put(path, h, body, contentType));
        return wrap(m_http.Post(path, h, body, contentType));
    }

    // values.update of a range with USER_ENTERED (or RAW) values.
    Reply update(const QString &range, const QJsonArray &values, const std::string &option = "USER_ENTERED") {
        return put(sheet("/values/" + enc(range) + "?valueInputOption=" + option),
                   QJsonObject{{"values", values}});
    }
    Reply append(const QString &range, const QJsonArray &values, const std::string &extra = {}) {
        return post(sheet("/values/" + enc(range) + ":append?valueInputOption=USER_ENTERED" + extra),
                    QJsonObject{{"values", values}});
    }
    Reply read(const QString &range, const std::string &render = "UNFORMATTED_VALUE") {
        return get(sheet("/values/" + enc(range) + "?valueRenderOption=" + render));
    }
    Reply batchUpdate(const QJsonArray &requests) {
        return post(sheet(":batchUpdate"), QJsonObject{{"requests", requests}});
    }

    std::string token() const { return m_token.toStdString(); }

private:
    httplib::Headers headers() const {
        if (m_token.isEmpty())
            return {};
        return {{"Authorization", "Bearer " + m_token.toStdString()}};
    }
    static Reply wrap(const httplib::Result &r) {
        Reply out;
        if (!r)
            return out;
        out.status = r->status;
        out.body = r->body;
        out.contentType = r->get_header_value("Content-Type");
        out.location = r->get_header_value("Location");
        out.retryAfter = r->get_header_value("Retry-After");
        out.json = QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object();
        return out;
    }

    const talvor::test::EmulatorProcess &m_emu;
    httplib::Client m_http;
    QString m_token;
};

inline QString errorMessage(const Reply &r) {
    return r.json.value("error").toObject().value("message").toString();
}

// Starts an emulator for the current test or fails it.
#define START_EMULATOR(emu) ASSERT_TRUE((emu).start()) << (emu).errorString().toStdString()
