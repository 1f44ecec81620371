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

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }
    const QString &error() const { return m_error; }

private:
    Result(std::nullopt_t, QString error)
        : m_error(std::move(error)) {}
    std::optional<T> m_value;
    QString m_error;
};
