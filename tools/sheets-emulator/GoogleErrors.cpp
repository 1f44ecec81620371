#include "GoogleErrors.h"

#include "Text.h"

#include <QJsonDocument>

namespace emu {

const char *statusName(int code) {
    switch (code) {
    case 400:
        return "INVALID_ARGUMENT";
    case 401:
        return "UNAUTHENTICATED";
    case 403:
        return "PERMISSION_DENIED";
    case 404:
        return "NOT_FOUND";
    case 409:
        return "ABORTED";
    case 429:
        return "RESOURCE_EXHAUSTED";
    case 500:
        return "INTERNAL";
    case 501:
        return "NOT_IMPLEMENTED";
    case 503:
        return "UNAVAILABLE";
    case 504:
        return "DEADLINE_EXCEEDED";
    default:
        return "UNKNOWN";
    }
}

const char *statusMessage(int code) {
    switch (code) {
    case 401:
        return "Request had invalid authentication credentials. Expected OAuth 2 access token, login cookie "
               "or other "
               "valid authentication credential. See "
               "https://developers.google.com/identity/sign-in/web/devconsole-project.";
    case 403:
        return "The caller does not have permission";
    case 404:
        return "Requested entity was not found.";
    case 429:
        return "Quota exceeded for quota metric 'Read requests' and limit 'Read requests per minute per "
               "user' of service "
               "'sheets.googleapis.com' for consumer 'project_number:000000000000'.";
    case 500:
        return "Internal error encountered.";
    case 503:
        return "The service is currently unavailable.";
    case 504:
        return "The request timed out. Please try again.";
    default:
        return "Request failed.";
    }
}

ApiError apiError(int code, const QString &message, const QJsonArray &details) {
    return ApiError{code, QString::fromLatin1(statusName(code)), message, details};
}

ApiError badRequest(const QString &message, const QJsonArray &violations) {
    ApiError e = ApiError::invalidArgument(message);
    e.details.append(QJsonObject{{str("@type"), str("type.googleapis.com/google.rpc.BadRequest")},
                                 {str("fieldViolations"), violations}});
    return e;
}

QJsonObject fieldViolation(const QString &description, const QString &field) {
    QJsonObject violation{{str("description"), description}};
    if (!field.isEmpty())
        violation.insert(str("field"), field);
    return violation;
}

ApiError invalidValue(const QString &field, const QString &type, const QJsonValue &v) {
    // The value as JSON text: "x" with its quotes, 5, {"a":1}.
    const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    const QString shown = QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
    const QString message = QStringLiteral("Invalid value at '%1' (%2), %3").arg(field, type, shown);
    return badRequest(message, QJsonArray{fieldViolation(message, field)});
}

QJsonObject errorInfo(const char *reason, const QJsonObject &metadata) {
    QJsonObject meta = metadata;
    if (!meta.contains(QLatin1String("service")))
        meta.insert(str("service"), str("sheets.googleapis.com"));
    return QJsonObject{{str("@type"), str("type.googleapis.com/google.rpc.ErrorInfo")},
                       {str("reason"), QString::fromLatin1(reason)},
                       {str("domain"), str("googleapis.com")},
                       {str("metadata"), meta}};
}

} // namespace emu
