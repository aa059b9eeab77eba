#pragma once
// The amount helpers and input formatters for the views: `Amounts` and `Formatters`,
// stateless QML singletons of `import Corvanta.Kit` over the pure rules of app/money and
// app/kit/rules. 64-bit amounts cross into QML as decimal text (QML numbers are doubles).
//
// Formatters work as (old text, old cursor, new text, new cursor) -> (text, cursor). A
// field calls them from `onTextEdited` (FormattedTextField does): a QValidator could
// only accept or refuse, while these rules rewrite the text and move the cursor.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app::kit {

/// What a field shows after an edit.
class EditResult {
    Q_GADGET
    QML_VALUE_TYPE(editResult)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int cursor MEMBER cursor)

public:
    QString text;
    /// -1: no cursor position (the field keeps its own).
    int cursor = -1;
};

class Amounts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum CurrencyAlignment { Begin, End };
    Q_ENUM(CurrencyAlignment)

    using QObject::QObject;

    /// value * 10^precision, rounded half away from zero, as decimal text; empty for NaN,
    /// infinities, results outside int64 or a precision outside 0..18.
    Q_INVOKABLE [[nodiscard]] QString toIntAmount(int precision, double value) const;
    /// amount / 10^precision (the amount as decimal text; 0 when it is not an integer).
    Q_INVOKABLE [[nodiscard]] double toFloat(const QString& amount, int precision) const;
    /// Two decimals, groups of three separated by blanks, "." whatever the locale.
    Q_INVOKABLE [[nodiscard]] QString formatThousandsSep(double value) const;
    /// Integer digits grouped in threes with blanks, optionally with a currency text
    /// before (Begin) or after (End) the number.
    Q_INVOKABLE [[nodiscard]] QString replaceCharacterOnPosition(const QString& input, const QString& currencyChar = {},
                                                                 int alignment = Begin) const;
    /// The amount (smallest units, decimal text) written with the asset's precision; ""
    /// when the text is not an integer.
    Q_INVOKABLE [[nodiscard]] QString amountToString(const QString& amount, int precision, bool forceSign = false,
                                                     bool trailingZeroes = false,
                                                     bool useNumberFormatter = false) const;
    /// amountToString with all decimals, a blank and the ticker.
    Q_INVOKABLE [[nodiscard]] QString amountToStringNamed(const QString& amount, const QString& ticker,
                                                          int precision) const;
    /// A text typed into an amount field (blanks allowed) as smallest units, rounded to
    /// the precision half away from zero; "" when it is not a number. Exact: no double
    /// in between.
    Q_INVOKABLE [[nodiscard]] QString parseAmount(const QString& text, int precision) const;
};

class Formatters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The amount fields: comma to point, dashes, bars and blanks dropped (letters too
    /// with `denyLetters`), at most `precision` decimals and 20 integer digits, digits
    /// grouped in threes when `grouped`.
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::EditResult amount(const QString& oldText, int oldCursor,
                                                                    const QString& newText, int newCursor,
                                                                    int precision, bool grouped = true,
                                                                    bool denyLetters = false) const;
    /// The port fields: digits only, at most 5, a number in 1..65535 (below becomes "1").
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::EditResult port(const QString& oldText, int oldCursor,
                                                                  const QString& newText, int newCursor) const;
    /// The phone address field: [a-zA-Z0-9] only, then trimmed.
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::EditResult address(const QString& oldText, int oldCursor,
                                                                     const QString& newText, int newCursor) const;
    /// Trimmed at both ends, cursor at the end (the desktop address field).
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::EditResult trimming(const QString& oldText, int oldCursor,
                                                                      const QString& newText, int newCursor) const;
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::EditResult comma(const QString& oldText, int oldCursor,
                                                                   const QString& newText, int newCursor) const;
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::EditResult decimal(const QString& oldText, int oldCursor,
                                                                     const QString& newText, int newCursor,
                                                                     int decimals) const;
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::EditResult numberSpaced(const QString& oldText, int oldCursor,
                                                                          const QString& newText, int newCursor) const;
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::EditResult numericalRange(const QString& oldText, int oldCursor,
                                                                            const QString& newText, int newCursor,
                                                                            int lower, int upper) const;
};

}  // namespace corvanta::app::kit
