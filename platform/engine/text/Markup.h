#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace zovu::engine {

struct TextStyle {
    /// Invalid for the label's own colour.
    QColor Color;
    /// A factor of the label's own size.
    double Size = 1;
    bool Bold = false;
};

/// A stretch of text in one style, or one inline icon.
struct TextSpan {
    QString Text;
    QString Icon;
    TextStyle Style;
    /// The id that a touch on the span reports; empty outside a link.
    QString Link;
};

/// Splits rich text into spans. The tags are `<color=#f80>`, `<color=white>` or `<#f80>` with `</color>`,
/// `<size=120%>` with `</size>`, `<b>` with `</b>`, `<link=id>` with `</link>`, and `<sprite name=gem>`. Anything else
/// is shown as it stands. Since escaped text never holds a tag, only our own rich text can make a link.
std::vector<TextSpan> ParseMarkup(const QString& markup);

/// Rich text that shows exactly the given characters.
QString EscapeMarkup(QString text);

/// The characters that rich text shows, without its icons.
QString StripMarkup(const QString& markup);

}  // namespace zovu::engine
