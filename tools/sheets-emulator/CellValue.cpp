#include "CellValue.h"

#include "Formula.h"
#include "Store.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace emu {

qint64 serialDay(int year, int month, int day) {
    static const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
    return QDate(year, month, day).toJulianDay() - epoch;
}

namespace {

Cell textCell(const QString &s) {
    Cell c;
    if (s.isEmpty())
        return c;
    c.kind = Cell::Kind::Text;
    c.text = s;
    return c;
}

Cell numberCell(double v, const QString &display = {}, bool dateTime = false) {
    Cell c;
    c.kind = Cell::Kind::Number;
    c.number = v;
    c.display = display;
    c.dateTime = dateTime;
    return c;
}

QString groupThousands(const QString &digits) {
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

// Fixed-point text with the given decimals and optional thousands grouping; negative sign in front.
QString fixedText(double v, int decimals, bool grouping) {
    QString s = QString::number(std::fabs(v), 'f', decimals);
    if (grouping) {
        const qsizetype dot = s.indexOf(QLatin1Char('.'));
        const QString intPart = dot < 0 ? s : s.left(dot);
        s = groupThousands(intPart) + (dot < 0 ? QString() : s.mid(dot));
    }
    return (v < 0 ? QStringLiteral("-") : QString()) + s;
}

} // namespace

std::optional<Cell> parseNumber(const QString &s) {
    static const QRegularExpression re(QStringLiteral(
        R"(^([-]?)(\$?)([-]?)((?:\d{1,3}(?:,\d{3})+|\d+)(?:\.(\d*))?|\.(\d+))(?:[eE]([-+]?\d+))?(%?)$)"));
    const auto m = re.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    const bool negative = !m.captured(1).isEmpty() || !m.captured(3).isEmpty();
    if (!m.captured(1).isEmpty() && !m.captured(3).isEmpty())
        return std::nullopt;
    const bool currency = !m.captured(2).isEmpty();
    const bool percent = !m.captured(8).isEmpty();
    const bool exponent = m.hasCaptured(7) && !m.captured(7).isEmpty();
    const QString body = m.captured(4);
    const bool grouping = body.contains(QLatin1Char(','));
    if ((currency && percent) || (exponent && (currency || percent || grouping)))
        return std::nullopt;
    QString plain = body;
    plain.remove(QLatin1Char(','));
    if (exponent)
        plain += QLatin1Char('e') + m.captured(7);
    bool ok = false;
    double v = plain.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    if (negative)
        v = -v;
    const int decimals = int(m.captured(5).size() + m.captured(6).size());
    if (percent)
        return numberCell(v / 100.0, fixedText(v, decimals, grouping) + QLatin1Char('%'));
    if (currency) {
        const QString t = fixedText(std::fabs(v), 2, true);
        return numberCell(v, (v < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + t);
    }
    if (grouping)
        return numberCell(v, fixedText(v, decimals, true));
    return numberCell(v);
}

namespace {

int monthFromName(const QString &name) {
    static const char *names[] = {"january", "february", "march",     "april",   "may",      "june",
                                  "july",    "august",   "september", "october", "november", "december"};
    const QString n = name.toLower();
    for (int i = 0; i < 12; ++i) {
        const QString full = QLatin1String(names[i]);
        if (n == full || n == full.left(3) || (n.size() >= 3 && full.startsWith(n)))
            return i + 1;
    }
    return 0;
}

struct DatePart {
    int year, month, day;
    QString display;
};

std::optional<DatePart> parseDate(const QString &s) {
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})([-/])(\d{1,2})\2(\d{1,2})$)"));
    static const QRegularExpression us(QStringLiteral(R"(^(\d{1,2})([-/])(\d{1,2})\2(\d{4}|\d{2})$)"));
    static const QRegularExpression md(QStringLiteral(R"(^(\d{1,2})([-/])(\d{1,2})$)"));
    static const QRegularExpression dmy(QStringLiteral(R"(^(\d{1,2})[ -]([A-Za-z]{3,9})[ -,]+(\d{4})$)"));
    static const QRegularExpression mdy(QStringLiteral(R"(^([A-Za-z]{3,9})\.? (\d{1,2}),? (\d{4})$)"));
    DatePart d{0, 0, 0, s};
    if (auto m = iso.match(s); m.hasMatch()) {
        d = {m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), {}};
        const QString sep = m.captured(2);
        d.display = QStringLiteral("%1%2%3%2%4")
                        .arg(d.year, 4, 10, QLatin1Char('0'))
                        .arg(sep)
                        .arg(d.month, 2, 10, QLatin1Char('0'))
                        .arg(d.day, 2, 10, QLatin1Char('0'));
    } else if (auto m = us.match(s); m.hasMatch()) {
        int y = m.captured(4).toInt();
        if (m.captured(4).size() == 2)
            y += y < 30 ? 2000 : 1900;
        d = {y, m.captured(1).toInt(), m.captured(3).toInt(), s};
    } else if (auto m = md.match(s); m.hasMatch()) {
        // A month and a day alone mean that day of the current year.
        d = {QDate::currentDate().year(), m.captured(1).toInt(), m.captured(3).toInt(), s};
    } else if (auto m = dmy.match(s); m.hasMatch()) {
        d = {m.captured(3).toInt(), monthFromName(m.captured(2)), m.captured(1).toInt(), s};
    } else if (auto m = mdy.match(s); m.hasMatch()) {
        d = {m.captured(3).toInt(), monthFromName(m.captured(1)), m.captured(2).toInt(), s};
    } else {
        return std::nullopt;
    }
    if (d.month < 1 || d.month > 12 || !QDate(d.year, d.month, d.day).isValid())
        return std::nullopt;
    return d;
}

std::optional<double> parseTime(const QString &s) {
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,9}))?)?(?:\s*([AaPp])\.?[Mm]\.?)?$)"));
    const auto m = re.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    const int sec = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const double frac = m.captured(4).isEmpty() ? 0.0 : (QStringLiteral("0.") + m.captured(4)).toDouble();
    if (!m.captured(5).isEmpty()) {
        if (h < 1 || h > 12)
            return std::nullopt;
        const bool pm = m.captured(5).toLower() == QLatin1String("p");
        h = (h % 12) + (pm ? 12 : 0);
    }
    if (h > 23 || min > 59 || sec > 59)
        return std::nullopt;
    return (h * 3600.0 + min * 60.0 + sec + frac) / 86400.0;
}

std::optional<Cell> parseDateTime(const QString &s) {
    if (auto d = parseDate(s))
        return numberCell(double(serialDay(d->year, d->month, d->day)), d->display, true);
    if (auto t = parseTime(s))
        return numberCell(*t, s, true);
    static const QRegularExpression split(QStringLiteral(R"(^(\S+(?: \S+,? \S+)?)\s+(\d{1,2}:\d{2}.*)$)"));
    const auto m = split.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    const auto d = parseDate(m.captured(1));
    const auto t = parseTime(m.captured(2));
    if (!d || !t)
        return std::nullopt;
    return numberCell(double(serialDay(d->year, d->month, d->day)) + *t,
                      d->display + QLatin1Char(' ') + m.captured(2), true);
}

Cell parseUserEntered(const QString &s) {
    if (s.isEmpty())
        return {};
    if (s.startsWith(QLatin1Char('\'')))
        return textCell(s.mid(1));
    if (s.startsWith(QLatin1Char('=')))
        return formulaCell(s);
    if (s.startsWith(QLatin1Char('+')))
        return formulaCell(QLatin1Char('=') + s);
    const QString t = s.trimmed();
    if (t.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
        Cell c;
        c.kind = Cell::Kind::Bool;
        c.number = t.size() == 4 ? 1 : 0;
        return c;
    }
    if (auto c = parseNumber(t))
        return *c;
    if (auto c = parseDateTime(t))
        return *c;
    // Like "+", a leading "-" that does not start a number starts a formula ("- item" gives #ERROR!).
    if (s.startsWith(QLatin1Char('-')) && s.size() > 1)
        return formulaCell(QLatin1Char('=') + s);
    return textCell(s);
}

} // namespace

QString generalNumberText(double v) {
    if (v == 0)
        return QStringLiteral("0");
    const double a = std::fabs(v);
    if (a >= 1e15 || a < 1e-9) {
        // Scientific with up to six significant digits: 1.70597E+15.
        QString m = QString::number(v, 'E', 5);
        const qsizetype e = m.indexOf(QLatin1Char('E'));
        QString mant = m.left(e), exp = m.mid(e + 1);
        while (mant.contains(QLatin1Char('.')) &&
               (mant.endsWith(QLatin1Char('0')) || mant.endsWith(QLatin1Char('.'))))
            mant.chop(1);
        const QChar sign = exp[0];
        QString digits = exp.mid(1);
        while (digits.size() > 2 && digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        return mant + QLatin1Char('E') + sign + digits;
    }
    if (v == std::floor(v))
        return QString::number(qint64(v));
    // Up to ten significant digits, trailing zeros dropped.
    const int intDigits = a >= 1 ? int(std::floor(std::log10(a))) + 1 : 0;
    QString s = QString::number(v, 'f', std::max(0, 10 - intDigits));
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

Cell parseInput(const QJsonValue &value, InputOption option) {
    Cell c;
    switch (value.type()) {
    case QJsonValue::Double:
        return numberCell(value.toDouble());
    case QJsonValue::Bool:
        c.kind = Cell::Kind::Bool;
        c.number = value.toBool() ? 1 : 0;
        return c;
    case QJsonValue::String:
        return option == InputOption::Raw ? textCell(value.toString()) : parseUserEntered(value.toString());
    default:
        return c;
    }
}

QString formattedText(const Cell &c) {
    switch (c.kind) {
    case Cell::Kind::Empty:
        return {};
    case Cell::Kind::Number:
        return c.display.isEmpty() ? generalNumberText(c.number) : c.display;
    case Cell::Kind::Bool:
        return c.number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Cell::Kind::Text:
    case Cell::Kind::Error:
        return c.text;
    }
    return {};
}

QJsonValue renderCell(const Cell &c, RenderOption render, DateTimeRender dateTime) {
    if (render == RenderOption::Formatted)
        return formattedText(c);
    if (render == RenderOption::Formula && !c.formula.isEmpty())
        return c.formula;
    switch (c.kind) {
    case Cell::Kind::Empty:
        return QString();
    case Cell::Kind::Number:
        if (c.dateTime && dateTime == DateTimeRender::FormattedString)
            return formattedText(c);
        return c.number;
    case Cell::Kind::Bool:
        return c.number != 0;
    case Cell::Kind::Text:
    case Cell::Kind::Error:
        return c.text;
    }
    return {};
}

void checkCellText(const Cell &cell) {
    const qsizetype length = std::max(cell.text.size(), cell.formula.size());
    if (length > kCellTextLimit)
        throw ApiError::invalidArgument(
            QStringLiteral("Your input contains more than the maximum of %1 characters in a single cell.")
                .arg(kCellTextLimit));
}

} // namespace emu
