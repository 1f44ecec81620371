#pragma once

#include <QString>

#include <optional>
#include <utility>

// A value or the text of what went wrong. Failures never cross the QML boundary as exceptions.
template <typename T> class Result {
public:
    // An empty result, for coroutine plumbing that needs a default value; it reads as a failure.
    Result()
        : m_error(QStringLiteral("no result")) {}
    Result(T value)
        : m_value(std::move(value)) {}
    static Result failure(QString error) { return Result(std::nullopt, std::move(error)); }
    // A failure that carries the HTTP status of the answer it came from (0: none).
    static Result failure(QString error, int status) {
        Result result(std::nullopt, std::move(error));
        result.m_status = status;
        return result;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }
    const QString &error() const { return m_error; }
    // The HTTP status a failure came with, where a service answered (0 otherwise).
    int status() const { return m_status; }

private:
    Result(std::nullopt_t, QString error)
        : m_error(std::move(error)) {}
    std::optional<T> m_value;
    QString m_error;
    int m_status = 0;
};
