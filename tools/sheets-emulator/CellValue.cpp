#include "CellValue.h"

#include <QDate>
#include <QJsonObject>
#include <QRegularExpression>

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

// en_US number forms: 53, 007, 2.50, .5, 1e3, 2,000,000.01, 10%, $5, -$1,234.5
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

// ---- formulas: arithmetic, text concatenation, comparisons and a few functions ----

struct FValue {
    enum class T { Number, Text, Bool, Error } t = T::Number;
    double n = 0;
    QString s;
    static FValue num(double v) { return {T::Number, v, {}}; }
    static FValue text(const QString &v) { return {T::Text, 0, v}; }
    static FValue boolean(bool v) { return {T::Bool, v ? 1.0 : 0.0, {}}; }
    static FValue error(const char *code) { return {T::Error, 0, QString::fromLatin1(code)}; }
};

struct ParseError {};

class FormulaParser {
public:
    explicit FormulaParser(const QString &src)
        : s(src) {}

    FValue run() {
        FValue v = comparison();
        skipSpace();
        if (pos != s.size())
            throw ParseError{};
        return v;
    }

private:
    const QString &s;
    qsizetype pos = 0;
    int depth = 0; // nesting, bounded so that a pathological formula cannot exhaust the stack

    void skipSpace() {
        while (pos < s.size() && s[pos].isSpace())
            ++pos;
    }
    bool eat(QLatin1String tok) {
        skipSpace();
        if (s.mid(pos, tok.size()).compare(tok) == 0) {
            pos += tok.size();
            return true;
        }
        return false;
    }
    static std::optional<double> toNumber(const FValue &v) {
        if (v.t == FValue::T::Number || v.t == FValue::T::Bool)
            return v.n;
        if (v.t == FValue::T::Text) {
            if (v.s.isEmpty())
                return 0.0;
            if (auto c = parseNumber(v.s.trimmed()))
                return c->number;
        }
        return std::nullopt;
    }
    static QString toText(const FValue &v) {
        switch (v.t) {
        case FValue::T::Number:
            return generalNumberText(v.n);
        case FValue::T::Bool:
            return v.n != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        default:
            return v.s;
        }
    }
    template <typename Op> static FValue arith(const FValue &a, const FValue &b, Op op) {
        if (a.t == FValue::T::Error)
            return a;
        if (b.t == FValue::T::Error)
            return b;
        const auto x = toNumber(a), y = toNumber(b);
        if (!x || !y)
            return FValue::error("#VALUE!");
        return op(*x, *y);
    }

    FValue comparison() {
        struct Nest {
            int &d;
            explicit Nest(int &depth)
                : d(depth) {
                if (++d > 100)
                    throw ParseError{};
            }
            ~Nest() { --d; }
        } nest(depth);
        FValue a = concat();
        static const QLatin1String ops[] = {QLatin1String("<="), QLatin1String(">="), QLatin1String("<>"),
                                            QLatin1String("="),  QLatin1String("<"),  QLatin1String(">")};
        for (const auto &op : ops) {
            if (eat(op)) {
                FValue b = concat();
                if (a.t == FValue::T::Error)
                    return a;
                if (b.t == FValue::T::Error)
                    return b;
                int cmp;
                if (a.t == FValue::T::Text && b.t == FValue::T::Text)
                    cmp = a.s.compare(b.s, Qt::CaseInsensitive);
                else if (a.t != FValue::T::Text && b.t != FValue::T::Text)
                    cmp = a.n < b.n ? -1 : (a.n > b.n ? 1 : 0);
                else
                    cmp = a.t == FValue::T::Text ? 1 : -1;
                const QString o = op;
                bool r = o == QLatin1String("=")    ? cmp == 0
                         : o == QLatin1String("<>") ? cmp != 0
                         : o == QLatin1String("<")  ? cmp < 0
                         : o == QLatin1String(">")  ? cmp > 0
                         : o == QLatin1String("<=") ? cmp <= 0
                                                    : cmp >= 0;
                return FValue::boolean(r);
            }
        }
        return a;
    }
    FValue concat() {
        FValue a = additive();
        while (eat(QLatin1String("&"))) {
            FValue b = additive();
            if (a.t == FValue::T::Error)
                continue;
            if (b.t == FValue::T::Error) {
                a = b;
                continue;
            }
            a = FValue::text(toText(a) + toText(b));
        }
        return a;
    }
    FValue additive() {
        FValue a = multiplicative();
        for (;;) {
            if (eat(QLatin1String("+")))
                a = arith(a, multiplicative(), [](double x, double y) { return FValue::num(x + y); });
            else if (eat(QLatin1String("-")))
                a = arith(a, multiplicative(), [](double x, double y) { return FValue::num(x - y); });
            else
                return a;
        }
    }
    FValue multiplicative() {
        FValue a = power();
        for (;;) {
            if (eat(QLatin1String("*")))
                a = arith(a, power(), [](double x, double y) { return FValue::num(x * y); });
            else if (eat(QLatin1String("/")))
                a = arith(a, power(), [](double x, double y) {
                    return y == 0 ? FValue::error("#DIV/0!") : FValue::num(x / y);
                });
            else
                return a;
        }
    }
    FValue power() {
        FValue a = unary();
        while (eat(QLatin1String("^")))
            a = arith(a, unary(), [](double x, double y) {
                const double r = std::pow(x, y);
                return std::isfinite(r) ? FValue::num(r) : FValue::error("#NUM!");
            });
        return a;
    }
    FValue unary() {
        if (++depth > 200)
            throw ParseError{};
        struct Leave {
            int &d;
            ~Leave() { --d; }
        } leave{depth};
        if (eat(QLatin1String("-")))
            return arith(FValue::num(0), unary(), [](double x, double y) { return FValue::num(x - y); });
        if (eat(QLatin1String("+")))
            return unary();
        FValue v = primary();
        while (eat(QLatin1String("%")))
            v = arith(v, FValue::num(100), [](double x, double y) { return FValue::num(x / y); });
        return v;
    }
    FValue primary() {
        skipSpace();
        if (pos >= s.size())
            throw ParseError{};
        const QChar ch = s[pos];
        if (ch == QLatin1Char('(')) {
            ++pos;
            FValue v = comparison();
            if (!eat(QLatin1String(")")))
                throw ParseError{};
            return v;
        }
        if (ch == QLatin1Char('"')) {
            QString out;
            ++pos;
            for (;;) {
                if (pos >= s.size())
                    throw ParseError{};
                if (s[pos] == QLatin1Char('"')) {
                    if (pos + 1 < s.size() && s[pos + 1] == QLatin1Char('"')) {
                        out += QLatin1Char('"');
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    return FValue::text(out);
                }
                out += s[pos++];
            }
        }
        if (ch.isDigit() || ch == QLatin1Char('.')) {
            static const QRegularExpression num(QStringLiteral(R"(\d*\.?\d*(?:[eE][-+]?\d+)?)"));
            const auto m = num.match(s, pos, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch() || m.capturedLength() == 0)
                throw ParseError{};
            bool ok = false;
            const double v = m.captured().toDouble(&ok);
            if (!ok)
                throw ParseError{};
            pos += m.capturedLength();
            return FValue::num(v);
        }
        if (ch.isLetter() || ch == QLatin1Char('_')) {
            const qsizetype start = pos;
            while (pos < s.size() &&
                   (s[pos].isLetterOrNumber() || s[pos] == QLatin1Char('_') || s[pos] == QLatin1Char('.')))
                ++pos;
            const QString name = s.mid(start, pos - start).toUpper();
            if (eat(QLatin1String("("))) {
                QList<FValue> args;
                if (!eat(QLatin1String(")"))) {
                    do
                        args.append(comparison());
                    while (eat(QLatin1String(",")));
                    if (!eat(QLatin1String(")")))
                        throw ParseError{};
                }
                return call(name, args);
            }
            if (name == QLatin1String("TRUE"))
                return FValue::boolean(true);
            if (name == QLatin1String("FALSE"))
                return FValue::boolean(false);
            // Cell references and named ranges are not modelled.
            return FValue::error("#NAME?");
        }
        throw ParseError{};
    }
    FValue call(const QString &name, const QList<FValue> &args) {
        for (const auto &a : args)
            if (a.t == FValue::T::Error)
                return a;
        if (name == QLatin1String("SUM")) {
            double total = 0;
            for (const auto &a : args) {
                const auto n = toNumber(a);
                if (!n)
                    return FValue::error("#VALUE!");
                total += *n;
            }
            return FValue::num(total);
        }
        if (name == QLatin1String("CONCATENATE") || name == QLatin1String("CONCAT")) {
            QString out;
            for (const auto &a : args)
                out += toText(a);
            return FValue::text(out);
        }
        if (name == QLatin1String("LEN") && args.size() == 1)
            return FValue::num(double(toText(args[0]).size()));
        if (name == QLatin1String("UPPER") && args.size() == 1)
            return FValue::text(toText(args[0]).toUpper());
        if (name == QLatin1String("LOWER") && args.size() == 1)
            return FValue::text(toText(args[0]).toLower());
        if (name == QLatin1String("ABS") && args.size() == 1) {
            const auto n = toNumber(args[0]);
            return n ? FValue::num(std::fabs(*n)) : FValue::error("#VALUE!");
        }
        return FValue::error("#NAME?");
    }
};

Cell formulaCell(const QString &formula) {
    Cell c;
    c.formula = formula;
    FValue v;
    try {
        v = FormulaParser(formula.mid(1)).run();
    } catch (const ParseError &) {
        v = FValue::error("#ERROR!");
    }
    switch (v.t) {
    case FValue::T::Number:
        c.kind = Cell::Kind::Number;
        c.number = v.n;
        break;
    case FValue::T::Text:
        c.kind = Cell::Kind::Text;
        c.text = v.s;
        break;
    case FValue::T::Bool:
        c.kind = Cell::Kind::Bool;
        c.number = v.n;
        break;
    case FValue::T::Error:
        c.kind = Cell::Kind::Error;
        c.text = v.s;
        break;
    }
    return c;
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

QJsonValue cellToJson(const Cell &c) {
    if (c.kind == Cell::Kind::Empty)
        return QJsonValue::Null;
    QJsonObject o;
    switch (c.kind) {
    case Cell::Kind::Number:
        o.insert(QStringLiteral("n"), c.number);
        break;
    case Cell::Kind::Bool:
        o.insert(QStringLiteral("b"), c.number != 0);
        break;
    case Cell::Kind::Text:
        o.insert(QStringLiteral("s"), c.text);
        break;
    case Cell::Kind::Error:
        o.insert(QStringLiteral("e"), c.text);
        break;
    case Cell::Kind::Empty:
        break;
    }
    if (!c.formula.isEmpty())
        o.insert(QStringLiteral("f"), c.formula);
    if (!c.display.isEmpty())
        o.insert(QStringLiteral("d"), c.display);
    if (c.dateTime)
        o.insert(QStringLiteral("t"), true);
    return o;
}

Cell cellFromJson(const QJsonValue &json) {
    Cell c;
    const QJsonObject o = json.toObject();
    if (o.contains(QLatin1String("n")) && o.value(QLatin1String("n")).isDouble()) {
        c.kind = Cell::Kind::Number;
        c.number = o.value(QLatin1String("n")).toDouble();
    } else if (o.contains(QLatin1String("b"))) {
        c.kind = Cell::Kind::Bool;
        c.number = o.value(QLatin1String("b")).toBool() ? 1 : 0;
    } else if (o.contains(QLatin1String("s"))) {
        c.kind = Cell::Kind::Text;
        c.text = o.value(QLatin1String("s")).toString();
        if (c.text.isEmpty())
            c.kind = Cell::Kind::Empty;
    } else if (o.contains(QLatin1String("e"))) {
        c.kind = Cell::Kind::Error;
        c.text = o.value(QLatin1String("e")).toString();
    } else {
        return c;
    }
    c.formula = o.value(QLatin1String("f")).toString();
    c.display = o.value(QLatin1String("d")).toString();
    c.dateTime = o.value(QLatin1String("t")).toBool();
    return c;
}

} // namespace emu
