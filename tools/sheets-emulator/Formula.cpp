#include "Formula.h"

#include <QList>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace emu {

namespace {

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

} // namespace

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

} // namespace emu
