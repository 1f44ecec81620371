#pragma once

#include "Result.h"

#include <QCoroTask>
#include <QList>

#include <QString>
#include <QStringList>
#include <functional>

// The published CSV copy of a worksheet ("Publish to web"), where the settings name one. It is read
// without a token and costs nothing of the Sheets API's quota, which all devices share; but Google
// refreshes it only every few minutes, so it may lag the worksheet by as much.
class PublishedCopy {
public:
    // The settings name a published copy of the worksheet with this title.
    static bool configured(const QString &title);
    // Whether this device reads the worksheet from its published copy first. Participants do; an
    // organiser (role "admin", in any case), who changes the schedule and the notifications and must
    // see a change at once, reads them through the API, as every device does without a copy.
    static bool preferred(const QString &title);
    // Every row of the copy, header included, in the API's shape: trailing empty cells and rows left
    // out, numbers in their plain text. A failure names what came back instead.
    static QCoro::Task<Result<QList<QStringList>>> read(QString title);

    using Rows = Result<QList<QStringList>>;
    // The rows of the worksheet, from the copy or `throughApi` as preferred(), the other one when the
    // first fails: a copy that cannot be read gives way to the API, and an API that refuses (the quota,
    // most likely) to the copy, a few minutes old, which is better than nothing.
    static QCoro::Task<Rows> readEither(QString title, std::function<QCoro::Task<Rows>()> throughApi);
};
