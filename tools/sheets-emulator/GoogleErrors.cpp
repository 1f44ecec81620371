#include "GoogleErrors.h"

#include "Text.h"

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
