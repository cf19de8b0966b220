#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace zovu::engine {

class JsonReader;

/// A text that follows the language: the key of an entry in `content/texts`, and values for its `{NAMED}` parameters.
/// A label that is given a term shows it as rich text, and shows it anew when the language changes.
class Term {
public:
    Term();
    explicit Term(QString key);

    /// The same characters in every language, never taken for markup: a number, a player's name.
    static Term Literal(const QString& text);

    /// The same rich text of our own in every language.
    static Term Rich(QString markup);

    /// A term as it is, and any other value as a literal.
    static Term From(const QVariant& value);

    /// A copy with the parameter set. A string is shown as it stands, so it may come from another player.
    [[nodiscard]] Term With(const QString& name, const QString& value) const;
    [[nodiscard]] Term With(const QString& name, std::int64_t value) const;
    [[nodiscard]] Term With(const QString& name, Term value) const;

    const QString& Key() const { return key_; }

    /// The rich text in the current language. A parameter without a value stays as `{NAME}`.
    QString Markup() const;
    QString Markup(const QString& language) const;

    /// The text in the current language, without markup.
    QString Text() const;
    /// The same in a language named as `Localization::Translate` takes it.
    QString TextIn(const QString& language) const;

    bool operator==(const Term& other) const;

private:
    struct Parameter;

    QString key_;
    QString markup_;
    std::vector<Parameter> parameters_;
};

/// In a content file a term is its key.
void ReadJson(const JsonReader& json, Term& term);

struct Term::Parameter {
    QString Name;
    Term Value;

    bool operator==(const Parameter& other) const = default;
};

}  // namespace zovu::engine

Q_DECLARE_METATYPE(zovu::engine::Term)
