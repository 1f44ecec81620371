#include "GoogleSheetsService.h"

GoogleSheetsService::GoogleSheetsService(Result<QUrl> directoryUrl, int timeoutMs)
    : m_directoryUrl(std::move(directoryUrl))
    , m_timeoutMs(timeoutMs) {}

QCoro::Task<Result<QList<QStringList>>> GoogleSheetsService::fetchSheetData() {
    co_return Result<QList<QStringList>>::failure(QStringLiteral("not yet"));
}
